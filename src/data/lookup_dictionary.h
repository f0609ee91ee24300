#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

// Thrown by a lookup in a dictionary that start-up never stored (its builder
// failed before reaching it). The reader's own failure handler reports it.
class Absent_Dictionary : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace Lookup_Detail {
// Text keys match without regard to letter case; spaces and punctuation count.
inline QString Fold(const QString &key)
{
    return key.toCaseFolded();
}
inline int64_t Fold(int64_t key)
{
    return key;
}
} // namespace Lookup_Detail

// A fixed lookup table built once from its complete list of pairs. Readers ask
// for a key together with a default of their own; nobody adds keys afterwards.
// A default-constructed dictionary is absent: every lookup in it throws.
template <typename K, typename V> class Lookup_Dictionary {
public:
    using Pair = std::pair<K, V>;

    Lookup_Dictionary() = default;

    // Two keys that fold to the same text are a mistake in the table, not a
    // silent overwrite: building fails.
    static Lookup_Dictionary Of(const std::vector<Pair> &pairs)
    {
        Lookup_Dictionary d;
        d.built_ = true;
        d.entries_.reserve(qsizetype(pairs.size()));
        for (const Pair &p : pairs) {
            const auto folded = Lookup_Detail::Fold(p.first);
            if (d.entries_.contains(folded))
                throw std::logic_error("duplicate dictionary key");
            d.entries_.insert(folded, p);
        }
        return d;
    }

    bool Exists() const { return built_; }
    qsizetype Count() const { return entries_.size(); }

    bool Has_Key(const K &key) const
    {
        Require();
        return entries_.contains(Lookup_Detail::Fold(key));
    }

    V Value(const K &key, const V &fallback) const
    {
        Require();
        const auto it = entries_.constFind(Lookup_Detail::Fold(key));
        return it == entries_.cend() ? fallback : it->second;
    }

    // For readers that look up without a default because every key they pass is present.
    const V &At(const K &key) const
    {
        Require();
        const auto it = entries_.constFind(Lookup_Detail::Fold(key));
        if (it == entries_.cend())
            throw std::out_of_range("key not in dictionary");
        return it->second;
    }

    // The keys as the table writes them (not folded), in no particular order.
    QList<K> Keys() const
    {
        QList<K> keys;
        keys.reserve(entries_.size());
        for (const Pair &p : entries_)
            keys.append(p.first);
        return keys;
    }

private:
    void Require() const
    {
        if (!built_)
            throw Absent_Dictionary("dictionary was not built");
    }

    bool built_ = false;
    QHash<decltype(Lookup_Detail::Fold(std::declval<K>())), Pair> entries_;
};
