/*
 * Write picks the value type from slot % 3, and ReadRound decodes by the same rule, so the two
 * switches and Text have to change together. WriteFrom produces the endless sequence; Inspect
 * turns the slots back into round numbers, finds the cut and returns the Position from which
 * WriteFrom can go on.
 */
#include "tests/engine/prefs/DurabilityWriter.h"

#include <fmt/format.h>

#include "engine/prefs/PrefsStore.h"

namespace {
// Must stay -1: a cut in round 0 leaves absent slots behind it, and they then match r - 1 with no
// special case.
constexpr int kAbsent = -1;
constexpr int kDamaged = -2;
}  // namespace

std::string DurabilityWriter::Key(int slot) {
    return fmt::format("durability key {} ✓", slot);
}

// Successive rounds use 1000, 2000 and 3000 filler characters in turn, so each rewrite of a slot
// changes the length of its value.
std::string DurabilityWriter::Text(int round, int slot) {
    // Long enough (1..3 kB) for one value to cover several database pages.
    const std::string filler((round % 3 + 1) * 1000, static_cast<char>('a' + slot % 26));
    return fmt::format("round={};slot={};{};end", round, slot, filler);
}

void DurabilityWriter::Write(engine::prefs::PrefsStore& store, int slot, int round) {
    switch (slot % 3) {
        case 0:
            store.SetInt(Key(slot), round);
            break;
        case 1:
            store.SetString(Key(slot), Text(round, slot));
            break;
        default:
            store.SetFloat(Key(slot), static_cast<float>(round) + 0.25f);
            break;
    }
}

int DurabilityWriter::ReadRound(engine::prefs::PrefsStore& store, int slot) {
    const std::string key = Key(slot);
    if (!store.HasKey(key)) return kAbsent;
    switch (slot % 3) {
        case 0: {
            // The key is known to exist, so getting the default back, or another negative number,
            // counts as damage.
            const int v = store.GetInt(key, kDamaged);
            return v >= 0 ? v : kDamaged;
        }
        case 1: {
            const std::string text = store.GetString(key);
            int round = -1, readSlot = -1;
            // The scan is needed just to learn the round. The whole text is then rebuilt for this
            // slot and compared, which catches a lost tail, wrong filler or another slot's text.
            if (std::sscanf(text.c_str(), "round=%d;slot=%d;", &round, &readSlot) != 2 || round < 0)
                return kDamaged;
            return text == Text(round, slot) ? round : kDamaged;
        }
        default: {
            const float v = store.GetFloat(key, -100.f);
            // A quarter is exact in binary, so equality is a fair test: 7.25 gives 7 and matches,
            // while 7.5 also gives 7 but is not 7.25 and counts as damaged.
            const int round = static_cast<int>(v - 0.25f);
            return v >= 0 && static_cast<float>(round) + 0.25f == v ? round : kDamaged;
        }
    }
}

void DurabilityWriter::WriteFrom(engine::prefs::PrefsStore& store, Position from) {
    // Only the first round starts at from.slot; later ones start at slot 0.
    for (int round = from.round;; ++round)
        for (int slot = round == from.round ? from.slot : 0; slot < kSlots; ++slot) Write(store, slot, round);
}

DurabilityWriter::Inspection DurabilityWriter::Inspect(engine::prefs::PrefsStore& store) {
    int rounds[kSlots];
    for (int s = 0; s < kSlots; ++s) {
        rounds[s] = ReadRound(store, s);
        if (rounds[s] == kDamaged) return {false, {}, fmt::format("slot {} holds a damaged value", s)};
    }
    // Slots [0, cut) hold round r, slots [cut, kSlots) hold round r - 1.
    const int r = rounds[0];
    // Rounds 5, 5, 4, 4 and so on give r = 5 and cut = 2, so the next write is slot 2 of round 5.
    // If the whole round is there, it is slot 0 of round 6.
    int cut = 0;
    while (cut < kSlots && rounds[cut] == r) ++cut;
    for (int s = cut; s < kSlots; ++s)
        if (rounds[s] != r - 1)
            return {false,
                    {},
                    fmt::format("slot {} holds round {} after the cut at slot {} of round {}", s, rounds[s],
                                cut, r)};
    if (r == kAbsent) return {true, {0, 0}, {}};
    return cut == kSlots ? Inspection{true, {r + 1, 0}, {}} : Inspection{true, {r, cut}, {}};
}
