// What a start does to the data before anybody works on it. Each step is false when the program must end.
#pragma once

namespace workshop {

class Installation;
class Workspace;

/// Once per installation: leaves one repair order for each number, in the order of the numbers.
bool rewriteOrdersOnce(Installation& installation);
/// After an update of the program: has the person rebuild the data, and records the version.
bool checkVersion(Workspace& workspace);

} // namespace workshop
