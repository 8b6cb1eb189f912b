/*
 * Turns the player's record into JSON text and back. Each record type has one Members function
 * that hands its names, fields and least values to a callback. Reader passes a callback that looks
 * the name up and reads the field, Writer one that stores it, so both directions share a single
 * list. The overloads of Read and Write choose the stored form by type and call each other for
 * nested records, maps and lists.
 */
#include "foundation/player/PlayerData.h"

#include "foundation/core/Json.h"

namespace tuskhold {
namespace {

using EpicLevels = decltype(PlayerData::EpicUpgradesValueState);

constexpr int FirstLevel = 1;

/// `R` is that record, to be read or to be written.
template <class R, class Record>
concept Is = std::same_as<std::remove_const_t<R>, Record>;

// Each record names its members once, in the order in which they are stored. A third argument is the least value that
// the game can start with.

void Members(Is<ShipValueState> auto& ship, auto&& member) {
    member("TimeLevel", ship.TimeLevel, FirstLevel);
    member("CountLevel", ship.CountLevel, FirstLevel);
}

void Members(Is<GateValueState> auto& gate, auto&& member) {
    member("IsUnlock", gate.IsUnlock);
    member("TimeLevel", gate.TimeLevel, FirstLevel);
}

void Members(Is<TrainingValueState> auto& ground, auto&& member) {
    member("IsUnlock", ground.IsUnlock);
    member("RewardLevel", ground.RewardLevel, FirstLevel);
    member("TimeLevel", ground.TimeLevel, FirstLevel);
    member("SpaceLevel", ground.SpaceLevel, FirstLevel);
    member("LineLevel", ground.LineLevel, FirstLevel);
    member("MoneyPer", ground.MoneyPer, 0);
}

void Members(Is<WarValueState> auto& war, auto&& member) {
    member("ID", war.ID);
    member("NowCount", war.NowCount);
    member("WarEndTime", war.WarEndTime);
}

void Members(Is<ExpeditionValueState> auto& vehicle, auto&& member) {
    member("IsUnlock", vehicle.IsUnlock);
    member("CountLevel", vehicle.CountLevel, FirstLevel);
    member("NowCount", vehicle.NowCount);
    member("ComeBackTime", vehicle.ComeBackTime);
}

void Members(Is<AchievementState> auto& mission, auto&& member) {
    member("RewardState", mission.RewardState);
}

void Members(Is<PlayerData> auto& player, auto&& member) {
    member("AppVersion", player.AppVersion);
    member("CloseAppTime", player.CloseAppTime);
    member("CloseAppBoot", player.CloseAppBoot);
    member("CloseAppSinceBoot", player.CloseAppSinceBoot);
    member("FeatureTip", player.FeatureTip);
    member("Money", player.Money, 0);
    member("Gem", player.Gem, 0);
    // The string is the key in stored records, and here it differs from the field's name. Changing
    // it would make the reader pass over the stored value and keep the default.
    member("ShipValueState", player.shipValueState);
    member("GateValueStates", player.GateValueStates);
    member("TrainingValueStates", player.TrainingValueStates);
    member("FinishWar", player.FinishWar);
    member("WarValueState", player.warValueState);
    member("ExpeditionValueStates", player.ExpeditionValueStates);
    member("AchievementRecords", player.AchievementRecords);
    member("AchievementNowStates", player.AchievementNowStates);
    member("EpicUpgradesValueState", player.EpicUpgradesValueState);
    member("OfflineGetGem", player.OfflineGetGem);
    member("OfflineWatchAds", player.OfflineWatchAds);
}

template <class T>
concept Record = Is<T, PlayerData> || Is<T, ShipValueState> || Is<T, GateValueState> || Is<T, TrainingValueState> ||
                 Is<T, WarValueState> || Is<T, ExpeditionValueState> || Is<T, AchievementState>;

/// An upgrade is keyed by its name or its number.
std::optional<eEpicUpgrades> EpicOfKey(std::string_view key) {
    // Counts up from 0 until a number has no name, so the enumerators must follow one another
    // without a gap; any after a gap would not be found.
    for (auto type = eEpicUpgrades{}; !EnumName(type).empty(); type = eEpicUpgrades(static_cast<int>(type) + 1)) {
        if (key == EnumName(type) || key == EpicUpgradesTable::ID(type)) {
            return type;
        }
    }
    // The reader skips an entry whose key gives no upgrade, instead of refusing the whole record.
    return std::nullopt;
}

struct Reader {
    /// Reads one member, and adds its name to whatever is wrong with it.
    template <class T, class... Least>
    static void ReadMember(std::string_view name, const Json& value, T& out, const Least&... least) {
        // Each level of nesting puts its own name in front, so the message becomes a path: a low
        // level at gate 3 reads "GateValueStates: 3: TimeLevel: it is too low".
        try {
            Read(value, out);
            // Without a least value the fold is empty and yields false, so nothing is checked. The
            // comparison comes after the read because it tests the value just stored in the
            // member.
            if ((... || (out < least))) {
                throw Error("it is too low");
            }
        } catch (const Error& error) {
            throw Error("{}: {}", name, error.what());
        }
    }

    template <class T>
    static void Read(const Json& value, T& out) {
        ReadJson(value, out);
    }

    /// In whole ticks.
    static void Read(const Json& value, TimeSpan& out) {
        // Matches the writer, which stores a span as its plain count.
        TimeSpan::rep ticks = 0;
        ReadJson(value, ticks);
        out = TimeSpan(ticks);
    }

    template <Enumeration E>
    static void Read(const Json& value, E& out) {
        std::underlying_type_t<E> number{};
        ReadJson(value, number);
        // The number need not be a single enumerator: FeatureTip holds combined flags, and 5
        // stands for UnlockTraining together with GameOpening.
        out = static_cast<E>(number);
    }

    template <Record T>
    static void Read(const Json& value, T& record) {
        const Json::object_t& written = AsObject(value);
        Members(record, [&written](const std::string& name, auto& member, const auto&... least) {
            // A name that the text lacks leaves the member at the value it was constructed with,
            // so records stored before a member was added still load. Keys that no member asks for
            // are not looked at.
            if (const auto found = written.find(name); found != written.end()) {
                ReadMember(name, found->second, member, least...);
            }
        });
    }

    template <class T>
    static void Read(const Json& value, IdMap<T>& out) {
        for (const auto& [id, entry] : AsObject(value)) {
            // Indexing adds the entry with its defaults first, and reading then replaces just
            // those members that the text holds.
            ReadMember(id, entry, out[id]);
        }
    }

    static void Read(const Json& value, EpicLevels& out) {
        for (const auto& [key, level] : AsObject(value)) {
            if (const std::optional<eEpicUpgrades> type = EpicOfKey(key)) {
                // If the text has one upgrade under both its name and its number, both reach the
                // same entry and the one visited later stands.
                ReadMember(key, level, out[*type], 0);
            }
        }
    }
};

struct Writer {
    template <class T>
    static Json Write(const T& value) {
        return value;
    }

    // Amounts and dates are stored as text, unlike spans, which are stored as numbers.
    static Json Write(const BigAmount& amount) { return amount.ToString(); }
    static Json Write(const DateTime& time) { return time.ToString(); }
    static Json Write(TimeSpan span) { return span.count(); }

    template <Record T>
    static Json Write(const T& record) {
        Json object = Json::object();
        // The limits are dropped here and checked on reading alone, so a field that fell below its
        // least value is stored as it is and makes the next read throw.
        Members(record, [&object](const char* name, const auto& member, const auto&... /*least*/) {
            object[name] = Write(member);
        });
        return object;
    }

    template <class T>
    static Json Write(const std::vector<T>& list) {
        // Made an array at once: a default Json is null, and an empty list would be stored as that
        // null.
        Json array = Json::array();
        for (const T& item : list) {
            array.push_back(Write(item));
        }
        return array;
    }

    template <class T>
    static Json Write(const IdMap<T>& map) {
        Json object = Json::object();
        for (const auto& [id, entry] : map) {
            object[id] = Write(entry);
        }
        return object;
    }

    static Json Write(const EpicLevels& levels) {
        Json object = Json::object();
        for (const auto& [type, level] : levels) {
            // Stores the name, one of the two keys that EpicOfKey accepts.
            object[std::string(EnumName(type))] = level;
        }
        return object;
    }
};

} // namespace

PlayerData PlayerData::FromJson(std::string_view text) {
    PlayerData record;
    // The record is local, so when a member throws, the caller gets the error and no half-read
    // progress.
    Reader::Read(ParseUntrustedJson(text), record);
    return record;
}

std::string PlayerData::ToJson() const {
    return Writer::Write(*this).dump();
}

} // namespace tuskhold
