// The shared procedures as scripts and console commands call them:
//     msgbox("S" + capprice(getfldname("C1", "ctm", "ctmno", "usecredit")))
// Tables and fields are given by name, and dates come back as the installation writes them.
#pragma once

namespace workshop {

class Installation;
class Script;

void addSharedProcedures(Script& script, Installation& installation);

} // namespace workshop
