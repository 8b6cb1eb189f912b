/*
 * Passes each line to the running application's log sink.
 */
#include "engine/core/Log.h"

#include "engine/Application.h"

namespace tuskhold {

void Log::Write(eLogLevel level, std::string_view line) {
    App().Outside().log.Write(level, line);
}

} // namespace tuskhold
