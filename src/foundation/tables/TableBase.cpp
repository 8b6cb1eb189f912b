/*
 * Turns a table's JSON text into typed members. `ReadAll` parses the text and hands out one
 * `TableRow` at a time; the row type's `Read` then calls `Column` for each member, which goes
 * through `Source` to the JSON value. Absent columns are skipped there, and errors gain the row
 * and column they came from.
 */
#include "foundation/tables/TableBase.h"

#include "engine/core/Error.h"
#include "foundation/core/Common.h"
#include "foundation/core/Json.h"

namespace tuskhold {

// Only refers to the id and the JSON, which belong to `ReadAll`.
struct TableRow::Source {
    /// Hands the column's value to `read`, if the row has one, and adds the place to whatever that throws.
    template <class Read>
    void With(std::string_view name, const Read& read) const {
        const auto column = row.find(name);
        if (column == row.end()) {
            return;
        }
        try {
            read(*column);
        } catch (const Error& error) {
            // Puts the place before the reason, as in: row "3", column Cost: reason.
            throw Error("row \"{}\", column {}: {}", id, name, error.what());
        }
    }

    template <class T>
    void Take(std::string_view name, T& member) const {
        With(name, [&member](const Json& value) { ReadJson(value, member); });
    }

    const std::string& id;
    const Json& row;
};

void TableRow::ReadAll(std::string_view content,
                       const std::function<void(const std::string& id, const TableRow& row)>& read) {
    const Json table = ParseJson(content);
    for (const auto& [id, row] : AsObject(table)) {
        if (!row.is_object()) {
            throw Error("row \"{}\": expected an object", id);
        }
        // The `Source` is a temporary that lives until `read` returns, so a callback must not keep
        // the `TableRow`.
        read(id, TableRow(Source{id, row}));
    }
}

void TableRow::Column(std::string_view name, bool& member) const {
    source.Take(name, member);
}

void TableRow::Column(std::string_view name, std::uint8_t& member) const {
    source.Take(name, member);
}

void TableRow::Column(std::string_view name, int& member) const {
    source.Take(name, member);
}

void TableRow::Column(std::string_view name, std::int64_t& member) const {
    source.Take(name, member);
}

void TableRow::Column(std::string_view name, std::uint64_t& member) const {
    source.Take(name, member);
}

void TableRow::Column(std::string_view name, float& member) const {
    source.Take(name, member);
}

void TableRow::Column(std::string_view name, std::string& member) const {
    source.Take(name, member);
}

void TableRow::Column(std::string_view name, BigAmount& member) const {
    source.Take(name, member);
}

void TableRow::Column(std::string_view name, Color& member) const {
    // Colours are written as text, so they are converted here rather than by `ReadJson`.
    source.With(name, [&member](const Json& value) { member = Common::HexToColor(AsText(value)); });
}

void TableRow::Column(std::string_view name, Vec3& member) const {
    source.With(name, [&member](const Json& value) {
        // The letter gives the index: "x" is 0, "y" is 1, "z" is 2. Other keys are passed over,
        // and an axis that is not written keeps its value.
        for (const auto& [axis, number] : AsObject(value)) {
            if (axis == "x" || axis == "y" || axis == "z") {
                ReadJson(number, member[axis.front() - 'x']);
            }
        }
    });
}

void TableRow::Column(std::string_view name, std::vector<std::string>& member) const {
    source.Take(name, member);
}

int TableRow::EnumColumn(std::string_view name, std::span<const std::string_view> members, int fallback) const {
    // Stays the answer when the row lacks the column, since `With` then never calls the lambda.
    int number = fallback;
    source.With(name, [&](const Json& value) {
        if (!value.is_string()) {
            ReadJson(value, number);
            return;
        }
        const std::string& written = AsText(value);
        const auto member = std::ranges::find(members, written);
        if (written.empty() || member == members.end()) {
            throw Error("there is no \"{}\"", written);
        }
        // A name's place in the list is its number: with Money and Gem, "Gem" gives 1.
        number = static_cast<int>(member - members.begin());
    });
    return number;
}

} // namespace tuskhold
