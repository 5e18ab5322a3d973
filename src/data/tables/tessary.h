#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/records/record.h"

// A table of rows by key, always walked in ascending key order. It knows no file format: a loader fills it, with
// finished rows or with functions that make a row on its first use. `ITessary` does the work without knowing the row's
// class, and `Tessary` puts the type back on.
namespace velmor {

using UntypedRow = std::shared_ptr<void>;

// A row, or the means to make it. With neither it is empty.
template <class K>
struct TessaryLoadData {
  UntypedRow Value;
  std::function<UntypedRow(const K&)> LazyLoader;
};

template <class K>
using TessarySink = std::function<void(const K&, TessaryLoadData<K>)>;

// Hands its rows to the sink one by one.
template <class K>
using TessaryLoader = std::function<void(const TessarySink<K>&)>;

// The rows of a table from one iterator to another, for a range-for.
template <class It>
struct TessaryWalk {
  It begin() const { return First; }
  It end() const { return Last; }

  It First, Last;
};

// Keys are `int` or `std::string`.
template <class K>
class ITessary {
 public:
  // Each key with its load data.
  using Rows = std::map<K, TessaryLoadData<K>>;

  explicit ITessary(const RecordType& valueType) : _valueType(&valueType), _contents(NewContents()) {}
  virtual ~ITessary() = default;

  // Replaces all rows. On any failure, such as an empty or a duplicate entry, the old ones stay.
  void Load(const TessaryLoader<K>& loader);
  // Sets single rows as they come; an empty entry removes its row.
  void Update(const TessaryLoader<K>& loader);

  const RecordType& ValueType() const { return *_valueType; }
  // Tells this table's rows from those of any other table, and from what this one held before its last `Load`. What
  // is worked out from a table can be kept under it. `Update` keeps it: a patch says itself what it changed.
  uint64_t Contents() const { return _contents; }
  int Count() const { return static_cast<int>(_table.size()); }
  bool ContainsKey(const K& id) const { return _table.contains(id); }
  std::vector<K> Keys() const;

  // The row, writable by field name for patches and translations. Empty when there is none.
  ValueRef TryGetValue(const K& id) const;
  // The same, but a missing row gives a ghost if there is a factory and throws std::out_of_range if not.
  ValueRef GetValue(const K& id) const;
  // Gives the row as it is now; a lazy one is made afresh on each call and stays lazy. Null for a missing key.
  std::function<UntypedRow()> TryGetFunc(const K& id) const;
  // Each key with its load data as it is stored, lazy rows left unmade. `Tessary` hides it behind its typed walk.
  TessaryWalk<typename Rows::const_iterator> GetEnumerator() const { return {_table.cbegin(), _table.cend()}; }

  // Makes a stand-in for a missing key, once per key. Ghosts are not counted or walked, and `Load` forgets them.
  std::function<UntypedRow(const K&)> GhostValueFactory;

 protected:
  // Loads the row if it is still lazy.
  static void* Resolve(Rows::value_type& entry);

  mutable Rows _table;

 private:
  static uint64_t NewContents();

  const RecordType* _valueType;
  uint64_t _contents;
  mutable std::map<K, UntypedRow> _ghostTable;
};

template <class K, class V>
class Tessary final : public ITessary<K> {
  using Rows = ITessary<K>::Rows;

 public:
  // A row with its key.
  using KeyedRow = std::pair<const K&, const V&>;

  // Makes lazy rows on the way and passes over those whose loader gave nothing: a reader holds each row by reference,
  // and no loader of ours gives nothing. `Item` is a row or a `KeyedRow`.
  template <class Item>
  class Cursor {
   public:
    using value_type = std::remove_cvref_t<Item>;
    using difference_type = std::ptrdiff_t;

    Cursor() = default;
    Cursor(Rows::iterator at, Rows::iterator end) : _at(at), _end(end) { SkipEmpty(); }

    Item operator*() const {
      if constexpr (std::same_as<Item, KeyedRow>) {
        return {_at->first, *Row()};
      } else {
        return *Row();
      }
    }
    const V* operator->() const
      requires(!std::same_as<Item, KeyedRow>)
    {
      return Row();
    }
    Cursor& operator++() { return *this = Cursor(std::next(_at), _end); }
    Cursor operator++(int) { return std::exchange(*this, Cursor(std::next(_at), _end)); }
    bool operator==(const Cursor&) const = default;

   private:
    const V* Row() const { return static_cast<const V*>(_at->second.Value.get()); }
    void SkipEmpty() {
      while (_at != _end && !Tessary::Resolve(*_at)) ++_at;
    }

    Rows::iterator _at, _end;
  };
  using Iterator = Cursor<const V&>;

  Tessary() : ITessary<K>(V::kRecordType) {}

  // Throws std::out_of_range when there is no such row.
  const V& operator[](const K& id) const { return *static_cast<const V*>(this->GetValue(id).Data); }
  const V* TryGet(const K& id) const { return static_cast<const V*>(this->TryGetValue(id).Data); }

  // The rows for which `predicate` holds, and the first of them or null.
  template <class Predicate>
  std::vector<const V*> Where(Predicate predicate) const {
    std::vector<const V*> rows;
    for (const V& row : *this) {
      if (std::invoke(predicate, row)) rows.push_back(&row);
    }
    return rows;
  }
  template <class Predicate>
  const V* Find(Predicate predicate) const {
    for (const V& row : *this) {
      if (std::invoke(predicate, row)) return &row;
    }
    return nullptr;
  }

  // The rows, as a range-for over the table walks them.
  Iterator begin() const { return {this->_table.begin(), this->_table.end()}; }
  Iterator end() const { return {this->_table.end(), this->_table.end()}; }
  TessaryWalk<Iterator> Values() const { return {begin(), end()}; }
  // Each key with its row: `for (const auto& [id, row] : table.GetEnumerator())`.
  TessaryWalk<Cursor<KeyedRow>> GetEnumerator() const {
    return {{this->_table.begin(), this->_table.end()}, {this->_table.end(), this->_table.end()}};
  }
};

extern template class ITessary<int>;
extern template class ITessary<std::string>;

}  // namespace velmor
