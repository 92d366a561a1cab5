#include "reports/screens/prompts.h"

#include "common/files.h"

namespace workshop {
namespace {

/// Blank until a range is offered or typed.
Input pageBoxes(TypedPages& range, int digits, const Predicate& enabled)
{
    return field(range.first, "")
        .named("起頁")
        .width(digits)
        .enabledWhen(enabled)
        .then(field(range.last, "-").named("迄頁").width(digits).enabledWhen(enabled));
}

Button cancelButton(const QString& caption, Screen& screen)
{
    return button(caption, [&screen] { screen.reject(); })
        .named("Command2")
        .icon("cancel")
        .key('C')
        .unchecked();
}

Button confirmButton(const QString& caption, std::function<void()> action)
{
    return button(caption, std::move(action))
        .named("Command1")
        .icon("ok")
        .key('G')
        .functionKey(Qt::Key_F3)
        .primary();
}

int leadingNumber(const QString& typed)
{
    const QString text = typed.trimmed();
    qsizetype digits = 0;
    while (digits < text.size() && digits < 9 && text[digits].isDigit() && text[digits].unicode() < 128)
        ++digits;
    return text.left(digits).toInt();
}

} // namespace

PageRange TypedPages::range() const
{
    return {leadingNumber(first), leadingNumber(last)};
}

getppage::getppage(const Opening& opening, const char* englishCaption)
    : Dialog(opening, opening.workspace.installation.wording("列印頁數選擇視窗", englishCaption))
{
    setPlainStart();
    const auto offerRange = [this] {
        if (m_choice == 2)
            m_range = {"1", "100"};
    };
    setForm(Group{
        "",
        field(m_choice, "").named("Optiongroup1").options({"全部", "頁數"}).onChange(offerRange),
        pageBoxes(m_range, 5, [this] { return m_choice == 2; }),
        note("請輸入頁數範圍   [例: 1-20]"),
    });
    setFooter({}, {confirmButton("確定列印", [this] { confirm(); }), cancelButton("取消列印", *this)});
}

std::optional<PageRange> getpageno(const Opening& opening, int nTotpage)
{
    const Installation& installation = opening.workspace.installation;
    PageRange range{1, nTotpage};
    Dialog dialog(opening, installation.wording("列印頁數選擇視窗", "Print pages to select"));
    dialog.setDialog(Group{
        "",
        note(installation.wording("總頁數:", "Total pages:") + QString::number(nTotpage)),
        field(range.first, installation.wording("列印頁數:從", "Print page:From"))
            .width(4)
            .then(field(range.last, installation.wording(" 至", " to")).width(4)),
    });
    if (!dialog.run())
        return std::nullopt;
    if (range.last < range.first) {
        std::swap(range.first, range.last);
        installation.msgbox(
            installation
                .wording("S頁數起迄輸入錯誤,電腦自動調整為從%1 至 %2",
                         "Spage number input error,computer automatically replace from%1 to %2")
                .arg(range.first, 5)
                .arg(range.last, 5));
    }
    return range;
}

bool mayReplace(const Installation& installation, const QString& path)
{
    return !QFile::exists(path) ||
           installation.confirms("Y檔案已存在,是否取代:" + QDir::toNativeSeparators(path));
}

frmoptions::frmoptions(const Opening& opening, cusoptions options, const QString& hint)
    : Dialog(opening, opening.workspace.installation.wording("轉檔處理視窗", "File conversion window")),
      oOptions(std::move(options)), m_format(static_cast<int>(oOptions.cTarget)),
      m_choice(oOptions.cPagescope ? 2 : 1)
{
    if (const auto& scope = oOptions.cPagescope)
        m_range = {QString::number(scope->first), QString::number(scope->last)};
    const QString name =
        QFileInfo(oOptions.cOutputFile).completeBaseName() + '.' + extensionOf(oOptions.cTarget);
    oOptions.cOutputFile = bareFileName(unusedPath(installation().path(name), oOptions.cTarget));
    setPlainStart();
    auto* hintLabel = new QLabel(hint);
    hintLabel->setObjectName("note");
    hintLabel->setWordWrap(true);
    const auto browse = [this](const QString& typed) {
        return installation().prompter.fileToSave(
            {windowTitle(), "*." + extensionOf(oOptions.cTarget), installation().path(typed)});
    };
    setForm(Stack{Group{
                      "",
                      field(m_format, installation().wording("檔案格式:", "Format:"))
                          .oneOf({"Excel", "HTML", "PDF", "Word", "WRP", "XML File", "TXT", "TIF", "JPG"})
                          .readOnly(),
                      field(oOptions.cOutputFile, installation().wording("檔案名稱:", "File Name:"))
                          .width(250)
                          .chars(40)
                          .search(browse),
                      field(m_choice, "")
                          .named("Optiongroup1")
                          .options({"全部", "頁次:"})
                          .then(pageBoxes(m_range, 3, [this] { return m_choice == 2; })),
                      note("請輸入頁次範圍,且以一分開(如 5-9)"),
                  },
                  hintLabel});
    setFooter({}, {confirmButton(installation().wording("產生檔案", "Generated file"), [this] { confirm(); }),
                   cancelButton(installation().wording("取   消", "Canceled"), *this)});
}

void frmoptions::confirm()
{
    const QString name = oOptions.cOutputFile.trimmed();
    if (name.isEmpty())
        return reject();
    if (!mayReplace(installation(), fileInTheWay(installation().path(name), oOptions.cTarget)))
        return;
    oOptions.cOutputFile = name;
    oOptions.cPagescope = m_choice == 1 ? std::nullopt : std::optional(m_range.range());
    accept();
}

} // namespace workshop
