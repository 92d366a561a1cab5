/*
 * Turns a BarButton into a finished Button by looking up its names, key, texts and right in a
 * table, then adding the mode that it works in.
 */
#include "framework/bar.h"

#include "common/installation.h"

namespace workshop {
namespace {

// Rows that leave out the last member get an empty `right`, and their buttons need none.
struct Face {
    const char *name, *icon;
    char key;
    const char *caption, *tip, *englishCaption, *englishTip;
    std::optional<Right> right;
};

// In the order of BarButton.
constexpr Face faces[] = {
    {"newbtn", "add", 'A', "新增", "新增", " New", "new data", Right::New},
    {"seabtn", "search", 'R', "查詢", "查詢", "Read", "Look for data", Right::Query},
    {"editbtn", "edit", 'E', "修改", "修改", "Edit", "Edit data", Right::Edit},
    {"delbtn", "delete", 'D', "刪除", "刪除", " Del", "delete data", Right::Delete},
    {"savebtn", "save", 'S', "存檔", "存檔", "Save", "Save data"},
    {"abortbtn", "undo", 'U', "還原", "放棄", "Undo", "abort data"},
    {"prnbtn", "print", 'P', "列印", "列印", "Print", "Print", Right::Print},
    {"closebtn", "close", 'C', "離開", "離開", "Quit", "Quit"},
    {"topbtn", "first", 'I', "首筆", "最前一筆", " Top", "Top data"},
    {"backbtn", "previous", 'J', "上筆", "上筆", "Back", "Back data"},
    {"nextbtn", "next", 'K', "下筆", "下筆", "Next", "Next data"},
    {"endbtn", "last", 'L', "尾筆", "最後一筆", " End", " End data"},
    {"browbtn", "list", 'M', "瀏灠", "瀏灠", "Brow", "Brower data"},
};

} // namespace

Button barButton(const Installation& installation, BarButton which, std::function<void()> action)
{
    // The enum value is the index, so Save, which is 4, finds "savebtn". A value inserted in only
    // one of the two lists would shift every face after it.
    const Face& face = faces[static_cast<int>(which)];
    Button made = button(installation.wording(face.caption, face.englishCaption), std::move(action))
                      .named(face.name)
                      .icon(face.icon)
                      .key(face.key)
                      .tip(installation.wording(face.tip, face.englishTip));
    if (face.right)
        made.needs(*face.right);
    if (which == BarButton::Save)
        return made.whileEditing().functionKey(Qt::Key_F3);
    // Unchecked, so that an entry can be abandoned while the current field holds something
    // invalid.
    if (which == BarButton::Undo)
        return made.whileEditing().functionKey(Qt::Key_F4).unchecked();
    // This includes Close: an edit has to end by Save or Undo before the button works.
    return made.whileBrowsing();
}

} // namespace workshop
