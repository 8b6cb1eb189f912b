#pragma once

namespace tuskhold {

/// From now on SIGTERM, SIGINT and SIGHUP only ask the process to stop, and a closed output does not end it.
void CatchStopSignals();
bool WasAskedToStop();

/// Ends the process as the signal that asked it to stop would have, had it not been caught. Only once it was asked.
[[noreturn]] void EndAsAskedToStop();

} // namespace tuskhold
