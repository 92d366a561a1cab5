/*
 * Shows the login form and passes what is typed to logIn. The constructor binds the two fields to
 * m_userId and m_password; Return or Enter in the password field and the first button all lead to
 * check(). That accepts the screen when guard reports success and otherwise returns to the user id
 * for another try.
 */
#include "shell/login_screen.h"

#include "common/login.h"
#include "framework/theme.h"

namespace workshop {
namespace {

// The time is read once, while the caption is built, so it does not tick. All four values go into
// one arg call, so a percent sign in a host or user name is not taken for a placeholder.
QString captionFor(const Installation& installation)
{
    const Platform& platform = installation.platform;
    return QString("系統登入處理          [%1-%2]#%3 # %4")
        .arg(installation.today.toDigits(), platform.now().toString("HH:mm:ss"), platform.hostName(),
             platform.userName());
}

} // namespace

Login::Login(const Opening& opening) : Screen(opening, captionFor(opening.workspace.installation), Mode::Edit)
{
    const auto submit = [this] { check(); };
    setPlainStart();
    setForm(Group{"", makeHeading(), field(m_userId, "使用識別碼").width(40).chars(36),
                  field(m_password, "使用者密碼")
                      .password()
                      .width(40)
                      .chars(36)
                      .onKey(Qt::Key_Return, submit)
                      .onKey(Qt::Key_Enter, submit)});
    setFooter({}, {button("進入系統", submit).icon("ok").primary(),
                   button("放棄登入", [this] { reject(); }).icon("cancel").unchecked()});
}

QWidget* Login::makeHeading() const
{
    auto* picture = new QLabel;
    picture->setPixmap(windowIcon().pixmap(64));
    auto* company = new QLabel;
    company->setTextFormat(Qt::PlainText);
    // Blanks are removed from a copy, which leaves the setting itself as it is; a title of blanks
    // only hides the label.
    company->setText(QString(settings()._xTitle).remove(' '));
    company->setHidden(company->text().isEmpty());
    company->setStyleSheet("font-size: 20px; font-weight: bold");
    auto* system = new QLabel("汽車修護管理系統");
    system->setObjectName("note");

    auto* heading = new QWidget;
    heading->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(heading);
    layout->setContentsMargins(0, 14, 0, 16);
    for (QLabel* line : {picture, company, system})
        layout->addWidget(line, 0, Qt::AlignHCenter);
    return heading;
}

void Login::check()
{
    if (guard([this] { logIn(installation(), m_userId, m_password); }))
        accept();
    else
        focus("使用識別碼");
}

} // namespace workshop
