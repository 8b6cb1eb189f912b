/*
 * Puts analytics events and scheduled notifications into JSON files, on the calling thread.
 * Notifications change in memory first, so after a failed write, which costs only a warning,
 * memory and file differ until the next one succeeds.
 */
#include "engine/device/LocalServices.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/FileSystem.h"

#include <nlohmann/json.hpp>

namespace tuskhold {
namespace {

using Json = nlohmann::ordered_json;

std::string LineOf(const Json& value) {
    // Indent -1 keeps the value on one line, so each appended event is one record. Without
    // `replace`, invalid UTF-8 in a text would make dump throw an exception that is no `Error`.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

void WarnOnFailure(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const Error& error) {
        Log::Warning("{}", error.what());
    }
}

} // namespace

void LocalAnalytics::SendEvent(const std::string& name) {
    const Json event{{"time", device.Now().ToString()}, {"user", userId}, {"event", name}};
    WarnOnFailure([&] { files.Append(FileName, LineOf(event)); });
}

void LocalNotifications::Schedule(const Notification& notification) {
    scheduled[notification.id] = notification;
    Json list = Json::array();
    for (const auto& [id, entry] : scheduled) {
        list.push_back({{"id", id},
                        {"time", entry.time.ToString()},
                        {"title", entry.title},
                        {"text", entry.text},
                        {"profile", entry.profile},
                        {"badge", entry.badge}});
    }
    WarnOnFailure([&] { files.Replace(FileName, LineOf(list)); });
}

void LocalNotifications::CancelAll() {
    scheduled.clear();
    WarnOnFailure([&] { files.Remove(FileName); });
}

} // namespace tuskhold
