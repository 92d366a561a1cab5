// `vxtool`: the service console, for the people who install and look after the system.
#pragma once

namespace workshop {

class Workspace;

/// Runs its menu until the person leaves. Every change goes into the settings file at once.
void vxtool(Workspace& workspace);

} // namespace workshop
