#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "AString.h"

namespace pelio {

/// Extra texts of a class whose rows have none beyond the name and GUI name.
struct EnumNoExtras
{
};

/// Finds the first row (in table order) whose key equals a wanted key, in
/// logarithmic time: tables run to hundreds of rows and lookups sit in loops.
template <typename Key> class EnumKeyIndex
{
public:
    static constexpr size_t NOT_FOUND = static_cast<size_t>(-1);

    explicit EnumKeyIndex(std::vector<Key> keys)
    {
        m_entries.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            m_entries.emplace_back(std::move(keys[i]), i);
        }
        // Stable, so that among equal keys the earliest row comes first.
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
    }

    size_t find(const Key& key) const
    {
        const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                         [](const Entry& e, const Key& k) { return e.first < k; });
        return ((it != m_entries.end()) && (it->first == key)) ? it->second : NOT_FOUND;
    }

private:
    using Entry = std::pair<Key, size_t>;
    std::vector<Entry> m_entries;
};

/// The rows of one enumeration class and every lookup the classes offer.
///
/// A failed `from` lookup gives the fallback (the first row's value unless the
/// class names another) and false through the optional flag; it never logs or
/// throws. A `to` lookup of a number that is no row's value gives an empty text
/// and the code -1. Texts compare and sort by UTF-16 code units, case-sensitive.
template <typename E, typename Extras = EnumNoExtras> class EnumTable
{
public:
    struct Row
    {
        E value;
        int32_t integerCode;
        AString name;
        AString guiName;
        Extras extras{};
    };

    /// A row whose integer code is its position in the table.
    struct CountedRow
    {
        E value;
        AString name;
        AString guiName;
        Extras extras{};
    };

    static constexpr int32_t MISSING_CODE = -1;

    explicit EnumTable(std::vector<Row> rows, std::optional<E> fallback = std::nullopt)
        : m_rows(std::move(rows)), m_byValue(project([](const Row& r) { return static_cast<int64_t>(r.value); })),
          m_byCode(project([](const Row& r) { return r.integerCode; })),
          m_byName(project([](const Row& r) { return r.name; })),
          m_byGuiName(project([](const Row& r) { return r.guiName; })),
          m_fallback(fallback ? *fallback : m_rows.front().value)
    {
    }

    static EnumTable counted(std::vector<CountedRow> rows, std::optional<E> fallback = std::nullopt)
    {
        std::vector<Row> numbered;
        numbered.reserve(rows.size());
        int32_t code = 0;
        for (CountedRow& r : rows) {
            numbered.push_back(Row{r.value, code++, std::move(r.name), std::move(r.guiName), std::move(r.extras)});
        }
        return EnumTable(std::move(numbered), fallback);
    }

    const std::vector<Row>& rows() const { return m_rows; }
    E fallback() const { return m_fallback; }

    const Row* find(const E value) const { return rowAt(m_byValue.find(static_cast<int64_t>(value))); }
    const Row* findByName(const AString& name) const { return rowAt(m_byName.find(name)); }
    const Row* findByGuiName(const AString& guiName) const { return rowAt(m_byGuiName.find(guiName)); }
    const Row* findByIntegerCode(const int32_t code) const { return rowAt(m_byCode.find(code)); }

    /// An index over one extra text, for classes that look rows up by it.
    template <typename Projection> EnumKeyIndex<AString> makeIndex(Projection projection) const
    {
        return project(projection);
    }
    const Row* findBy(const EnumKeyIndex<AString>& index, const AString& key) const { return rowAt(index.find(key)); }

    /// The value of a found row, else the fallback; the outcome goes to isValidOut.
    E valueOf(const Row* row, bool* isValidOut) const { return valueOf(row, isValidOut, m_fallback); }
    E valueOf(const Row* row, bool* isValidOut, const E fallback) const
    {
        if (isValidOut != nullptr) {
            *isValidOut = (row != nullptr);
        }
        return (row != nullptr) ? row->value : fallback;
    }

    AString toName(const E value) const { return text(value, &Row::name); }
    AString toGuiName(const E value) const { return text(value, &Row::guiName); }
    int32_t toIntegerCode(const E value) const
    {
        const Row* row = find(value);
        return (row != nullptr) ? row->integerCode : MISSING_CODE;
    }
    /// An extra text of a value's row; empty for a value without a row.
    template <typename Field> Field extra(const E value, Field Extras::*field, const Field& missing = Field()) const
    {
        const Row* row = find(value);
        return (row != nullptr) ? row->extras.*field : missing;
    }

    E fromName(const AString& name, bool* isValidOut) const { return valueOf(findByName(name), isValidOut); }
    E fromGuiName(const AString& guiName, bool* isValidOut) const
    {
        return valueOf(findByGuiName(guiName), isValidOut);
    }
    E fromIntegerCode(const int32_t code, bool* isValidOut) const
    {
        return valueOf(findByIntegerCode(code), isValidOut);
    }

    void getAllEnums(std::vector<E>& allEnums) const
    {
        allEnums.clear();
        allEnums.reserve(m_rows.size());
        for (const Row& row : m_rows) {
            allEnums.push_back(row.value);
        }
    }
    void getAllNames(std::vector<AString>& allNames, const bool isSorted) const
    {
        collect(
            allNames, [](const Row& r) { return r.name; }, isSorted);
    }
    void getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted) const
    {
        collect(
            allGuiNames, [](const Row& r) { return r.guiName; }, isSorted);
    }
    /// Every row's text of one column, in table order or sorted.
    template <typename Projection>
    void collect(std::vector<AString>& textsOut, Projection projection, const bool isSorted) const
    {
        textsOut.clear();
        textsOut.reserve(m_rows.size());
        for (const Row& row : m_rows) {
            textsOut.push_back(projection(row));
        }
        if (isSorted) {
            std::sort(textsOut.begin(), textsOut.end());
        }
    }

private:
    template <typename Projection> auto project(Projection projection) const
    {
        using Key = std::decay_t<decltype(projection(m_rows.front()))>;
        std::vector<Key> keys;
        keys.reserve(m_rows.size());
        for (const Row& row : m_rows) {
            keys.push_back(projection(row));
        }
        return EnumKeyIndex<Key>(std::move(keys));
    }

    const Row* rowAt(const size_t index) const
    {
        return (index == EnumKeyIndex<int64_t>::NOT_FOUND) ? nullptr : &m_rows[index];
    }

    AString text(const E value, AString Row::*column) const
    {
        const Row* row = find(value);
        return (row != nullptr) ? row->*column : AString();
    }

    std::vector<Row> m_rows;
    EnumKeyIndex<int64_t> m_byValue;
    EnumKeyIndex<int32_t> m_byCode;
    EnumKeyIndex<AString> m_byName;
    EnumKeyIndex<AString> m_byGuiName;
    E m_fallback;
};

} // namespace pelio

/// Declares an enumeration class's table (an EnumTable type), whose source file
/// defines `table()`;
/// place it in the public part of the class, after `Enum`. The operation groups
/// below let a class that departs from the pattern in one operation keep the rest.
#define PELIO_ENUM_TABLE(...)                                                                                          \
    using Table = __VA_ARGS__;                                                                                         \
    static const Table& table();

#define PELIO_ENUM_NAME_OPERATIONS                                                                                     \
    static AString toName(Enum enumValue)                                                                              \
    {                                                                                                                  \
        return table().toName(enumValue);                                                                              \
    }                                                                                                                  \
    static Enum fromName(const AString& name, bool* isValidOut = nullptr)                                              \
    {                                                                                                                  \
        return table().fromName(name, isValidOut);                                                                     \
    }

#define PELIO_ENUM_GUI_NAME_OPERATIONS                                                                                 \
    static AString toGuiName(Enum enumValue)                                                                           \
    {                                                                                                                  \
        return table().toGuiName(enumValue);                                                                           \
    }                                                                                                                  \
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr)                                        \
    {                                                                                                                  \
        return table().fromGuiName(guiName, isValidOut);                                                               \
    }

#define PELIO_ENUM_CODE_OPERATIONS                                                                                     \
    static int32_t toIntegerCode(Enum enumValue)                                                                       \
    {                                                                                                                  \
        return table().toIntegerCode(enumValue);                                                                       \
    }                                                                                                                  \
    static Enum fromIntegerCode(const int32_t integerCode, bool* isValidOut = nullptr)                                 \
    {                                                                                                                  \
        return table().fromIntegerCode(integerCode, isValidOut);                                                       \
    }

#define PELIO_ENUM_GET_ALL_ENUMS                                                                                       \
    static void getAllEnums(std::vector<Enum>& allEnums)                                                               \
    {                                                                                                                  \
        table().getAllEnums(allEnums);                                                                                 \
    }

#define PELIO_ENUM_GET_ALL_NAMES                                                                                       \
    static void getAllNames(std::vector<AString>& allNames, const bool isSorted = false)                               \
    {                                                                                                                  \
        table().getAllNames(allNames, isSorted);                                                                       \
    }                                                                                                                  \
    static void getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted = false)                         \
    {                                                                                                                  \
        table().getAllGuiNames(allGuiNames, isSorted);                                                                 \
    }

/// The table and every standard operation, for a class that follows the pattern.
#define PELIO_ENUM_CLASS(...)                                                                                          \
    PELIO_ENUM_TABLE(__VA_ARGS__)                                                                                      \
    PELIO_ENUM_NAME_OPERATIONS                                                                                         \
    PELIO_ENUM_GUI_NAME_OPERATIONS                                                                                     \
    PELIO_ENUM_CODE_OPERATIONS                                                                                         \
    PELIO_ENUM_GET_ALL_ENUMS                                                                                           \
    PELIO_ENUM_GET_ALL_NAMES
