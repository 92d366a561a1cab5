/*
 * Lists the settings that form the company's title and saves just those, by handing their names to
 * the settings object as one change.
 */
#include "admin/rules/company_title.h"

namespace workshop {

const std::vector<TitleField>& titleFields()
{
    static const std::vector<TitleField> fields{
        {&Settings::_xTitle, 60},     {&Settings::_xAddress, 70},   {&Settings::_xEtitle, 70},
        {&Settings::_xEaddress1, 70}, {&Settings::_xEaddress2, 70}, {&Settings::_xTel, 30},
        {&Settings::_xFax, 30},       {&Settings::_xMail, 70},      {&Settings::_xIp, 70},
    };
    return fields;
}

void saveCompanyTitle(Settings& settings, const Settings& edited)
{
    // Names come from the member pointers in the list, so a field added there is saved too.
    SettingsChange change;
    for (const TitleField& field : titleFields())
        change.settings.push_back(Settings::nameOf(field.setting));
    settings.saveChange(edited, change);
}

} // namespace workshop
