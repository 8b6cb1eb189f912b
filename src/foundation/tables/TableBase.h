#pragma once

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Names.h"
#include "foundation/core/BigAmount.h"
#include "foundation/core/IdMap.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace tuskhold {

/// One row of a table file while it is being read. A column that the row lacks leaves its member as it is; one of the
/// wrong kind is an `Error`.
class TableRow {
public:
    /// Calls `read` for each row of a table's JSON text, in file order.
    static void ReadAll(std::string_view content,
                        const std::function<void(const std::string& id, const TableRow& row)>& read);

    void Column(std::string_view name, bool& member) const;
    void Column(std::string_view name, std::uint8_t& member) const;
    void Column(std::string_view name, int& member) const;
    void Column(std::string_view name, std::int64_t& member) const;
    void Column(std::string_view name, std::uint64_t& member) const;
    void Column(std::string_view name, float& member) const;
    void Column(std::string_view name, std::string& member) const;
    void Column(std::string_view name, BigAmount& member) const; ///< Decimal text.
    void Column(std::string_view name, Color& member) const;     ///< Hexadecimal text.
    void Column(std::string_view name, Vec3& member) const;      ///< An object with x, y and z.
    void Column(std::string_view name, std::vector<std::string>& member) const;

    /// A member's number or its name.
    template <Enumeration E>
    void Column(std::string_view name, E& member) const {
        member = static_cast<E>(EnumColumn(name, detail::EnumNames<E>, static_cast<int>(member)));
    }

private:
    struct Source;

    explicit TableRow(const Source& written) : source(written) {}
    int EnumColumn(std::string_view name, std::span<const std::string_view> members, int fallback) const;

    const Source& source;
};

/// A read-only table: the rows of assets/Table/<class name>.json by id. Get one from `ResourceStation::LoadJson`.
///
/// A row type names its columns in `void Read(const TableRow& row)`. A table class inherits the constructors and adds
/// accessors, which go through `Row`.
template <class T>
class TableBase {
public:
    TableBase() = default;

    /// Throws an `Error` when the text is not a JSON object of such rows. Of two rows with one id, the later counts.
    explicit TableBase(std::string_view content) {
        TableRow::ReadAll(content, [this](const std::string& id, const TableRow& row) {
            tableData[id].Read(row);
            listID.push_back(id);
        });
    }

    int Count() const { return static_cast<int>(listID.size()); }
    bool Contains(std::string_view id) const { return tableData.contains(id); }

    /// In file order.
    const std::vector<std::string>& GetListID() const { return listID; }

    /// For an id that the table lacks: an empty row, and an error in the log.
    const T& Data(std::string_view key) const {
        if (!Contains(key)) {
            Log::Error("Not ContainsKey : {0}", key);
        }
        return Row(key);
    }

protected:
    /// The same without the error.
    const T& Row(std::string_view id) const {
        const auto found = tableData.find(id);
        return found != tableData.end() ? found->second : emptyRow;
    }

private:
    IdMap<T> tableData;
    std::vector<std::string> listID;
    T emptyRow{};
};

} // namespace tuskhold
