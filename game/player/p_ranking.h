// Lists of players in the order of their scores.
#pragma once

#include <algorithm>

#include "core/g_utils.h"

// Of players with the same key, the one who was added first stays first.
class ranking_t {
public:
    template <class Key>
    void Insert(const edict_t* player, Key key) {
        const auto comes_before = [&](const edict_t* a, const edict_t* b) { return key(a) < key(b); };
        const edict_t** last = players_ + size_++;
        *last = player;
        std::rotate(std::upper_bound(players_, last, player, comes_before), last, last + 1);
    }

    int size() const { return size_; }
    const edict_t* operator[](int rank) const { return players_[rank]; }
    const edict_t* const* begin() const { return players_; }
    const edict_t* const* end() const { return players_ + size_; }

private:
    const edict_t* players_[MAX_CLIENTS];
    int size_ = 0;
};

// The clients that the filter accepts, best first; of equal scores the lower slot.
template <class Filter>
ranking_t RankPlayers(Filter accepts) {
    ranking_t ranking;
    for (const edict_t* player : ClientsInUse()) {
        if (accepts(player)) {
            ranking.Insert(player, [](const edict_t* ent) { return -int64_t{ent->client->resp.score}; });
        }
    }
    return ranking;
}
