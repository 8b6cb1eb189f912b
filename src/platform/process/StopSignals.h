#pragma once

namespace tuskhold {

/// From now on SIGTERM, SIGINT and SIGHUP only ask the process to stop, and a closed output does not end it.
void CatchStopSignals();
bool WasAskedToStop();

} // namespace tuskhold
