// The currency service: nothing before Init, starting balances written on the first read, every
// change stored and announced, unbounded balances.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "economy/Currency.h"
#include "economy/CurrencyController.h"
#include "economy/CurrencyDataHolder.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/SaveKeys.h"
#include "shell/save/SaveManager.h"
#include "tests/engine/prefs/LogLines.h"

namespace {

using engine::PlayerPrefs;

class CurrencyTest : public ::testing::Test {
protected:
    // Closing the store drops what an earlier case saved. TearDown runs the same step, so nothing
    // is left for the tests that follow either.
    void SetUp() override { PlayerPrefs::Close(); }
    void TearDown() override { SetUp(); }

    engine::World world;  // the currency service is the world's: each case starts uninitialised

    // Reads the saved holder straight from the store, past the currency service, so a case can
    // tell a stored balance from one merely held in memory. When nothing can be loaded the list is
    // empty.
    static std::vector<CurrencyData> Stored() {
        auto holder = SaveManager::Load<CurrencyDataHolder>(SaveKeys::Currency);
        return holder ? holder->Currencies : std::vector<CurrencyData>{};
    }
};

TEST_F(CurrencyTest, BeforeInitEveryBalanceIsZeroAndNothingIsStored) {
    LogLines log;
    EXPECT_EQ(Currency::GetCurrency(ECurrencyType::Coins), 0.0f);
    EXPECT_EQ(Currency::GetCurrency(ECurrencyType::Gems), 0.0f);
    // Changes made before Init are dropped, not queued: the balance still reads 0 and no key
    // appears in the store.
    Currency::AddCurrencyAmount(ECurrencyType::Coins, 50);
    Currency::ReduceCurrencyAmount(ECurrencyType::Gems, 50);
    EXPECT_EQ(Currency::GetCurrency(ECurrencyType::Coins), 0.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveKeys::Currency));
    EXPECT_FALSE(Currency::IsInitialized());
}

TEST_F(CurrencyTest, FirstReadsWriteTheStartingBalancesInTheOrderOfFirstUse) {
    std::vector<std::pair<ECurrencyType, float>> changes;
    // The listener is added before Init so that it also hears the starting balances, which are
    // announced at the first read of each currency.
    Currency::OnCurrencyUpdated().Add([&](ECurrencyType t, float v) { changes.emplace_back(t, v); });
    Currency::Init();
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveKeys::Currency)) << "Init alone stores nothing";

    // Gems are read first on purpose. Their enum value is 1 and that of Coins is 0, so the stored
    // order below can only come from the order of use.
    EXPECT_EQ(Currency::GetCurrency(ECurrencyType::Gems), 1000.0f);
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].CurrencyType, ECurrencyType::Gems);
    EXPECT_EQ(Currency::GetCurrency(ECurrencyType::Coins), 1000.0f);
    ASSERT_EQ(Stored().size(), 2u);
    EXPECT_EQ(Stored()[1].CurrencyType, ECurrencyType::Coins);
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Currency),
              R"({"Currencies":[{"CurrencyType":1,"value":1000.0},{"CurrencyType":0,"value":1000.0}]})");

    // Reading again changes nothing; the starting balances were announced once each.
    EXPECT_EQ(Currency::GetCurrency(ECurrencyType::Gems), 1000.0f);
    const std::vector<std::pair<ECurrencyType, float>> expected = {{ECurrencyType::Gems, 1000.0f},
                                                                  {ECurrencyType::Coins, 1000.0f}};
    EXPECT_EQ(changes, expected);
}

TEST_F(CurrencyTest, ChangesAreAnnouncedStoredAndMayGoNegative) {
    Currency::Init();
    Currency::Init();  // a second Init keeps the one controller (one announcement per change below)
    std::vector<std::pair<ECurrencyType, float>> changes;
    // Added after Init but before any balance is touched, so the starting 1000 coins still arrive
    // as the first announcement.
    Currency::OnCurrencyUpdated().Add([&](ECurrencyType t, float v) { changes.emplace_back(t, v); });
    LogLines log;

    // The first use brings in the starting 1000, and taking 1500 leaves -500: there is no floor at
    // zero. Adding 700 then gives 200.
    Currency::ReduceCurrencyAmount(ECurrencyType::Coins, 1500);
    EXPECT_EQ(Currency::GetCurrency(ECurrencyType::Coins), -500.0f);
    Currency::AddCurrencyAmount(ECurrencyType::Coins, 700);
    EXPECT_EQ(Currency::GetCurrency(ECurrencyType::Coins), 200.0f);
    const std::vector<std::pair<ECurrencyType, float>> expected = {
        {ECurrencyType::Coins, 1000.0f}, {ECurrencyType::Coins, -500.0f}, {ECurrencyType::Coins, 200.0f}};
    EXPECT_EQ(changes, expected);

    bool loggedFinal = false;
    // Other lines may be logged too, so one match anywhere is enough. The text must match exactly,
    // including its two spaces before the number.
    for (const LogLines::Line& l : log.All()) loggedFinal |= l.text == "final currency is  200";
    EXPECT_TRUE(loggedFinal);

    // A new process (a fresh controller over the same store) reads the stored balance back.
    Currency::Init();
    EXPECT_EQ(Currency::GetCurrency(ECurrencyType::Coins), 200.0f);
    // Gems were not touched earlier in this case, so this is their first read and returns the
    // starting balance.
    EXPECT_EQ(Currency::GetCurrency(ECurrencyType::Gems), 1000.0f);
}

TEST_F(CurrencyTest, DamagedStoredTextReadsAsAFreshHolder) {
    // Three kinds of damage: text that is not JSON, a field of the wrong type, and a top level
    // that is an array instead of an object.
    for (const char* text : {"{broken", R"({"Currencies": "none"})", "[]"}) {
        SCOPED_TRACE(text);
        PlayerPrefs::Close();
        PlayerPrefs::SetString(SaveKeys::Currency, text);
        LogLines log;
        // A controller of its own, outside the service, lets the case choose the starting
        // balances: 25 coins and none for gems.
        CurrencyController c;
        c.Init({{ECurrencyType::Coins, 25.0f}});
        EXPECT_EQ(c.GetCurrency(ECurrencyType::Coins), 25.0f);
        EXPECT_EQ(c.GetCurrency(ECurrencyType::Gems), 0.0f) << "no starting balance given: 0";
    }
}

}  // namespace
