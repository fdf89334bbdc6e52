#pragma once
// DurabilityWriter: a fixed sequence of preference writes that can be cut anywhere by killing the
// writing process, and the check that a store holds exactly a prefix of that sequence.
//
// The sequence is made of rounds. Round r writes every slot once, in slot order, each slot with a
// value that names r: slots alternate between an int key, a string key (a long text, so that a
// value spans pages) and a float key. Because every write is its own transaction, a store that
// survived a kill must show rounds r in the slots before some cut and r - 1 from the cut on
// (absent keys count as round -1). Anything else (a damaged value, a later write kept while an
// earlier one is lost) is a durability fault.

#include <string>

namespace engine::prefs {
class PrefsStore;
}

class DurabilityWriter {
public:
    static constexpr int kSlots = 24;

    // Where the sequence stands: the next write is slot `slot` of round `round`.
    struct Position {
        int round = 0;
        int slot = 0;
        long long WritesDone() const { return static_cast<long long>(round) * kSlots + slot; }
    };
    struct Inspection {
        bool consistent = false;
        Position next;
        std::string problem;  // what is wrong when not consistent
    };

    // Writes the sequence from `from` on, forever (the caller's process is killed while it runs).
    static void WriteFrom(engine::prefs::PrefsStore& store, Position from);
    // Reads every slot and works out where the sequence was cut.
    static Inspection Inspect(engine::prefs::PrefsStore& store);

private:
    static std::string Key(int slot);
    static void Write(engine::prefs::PrefsStore& store, int slot, int round);
    // The round a slot's stored value names: -1 when absent, -2 when the value is damaged.
    static int ReadRound(engine::prefs::PrefsStore& store, int slot);
    static std::string Text(int round, int slot);
};
