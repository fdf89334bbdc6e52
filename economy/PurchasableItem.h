#pragma once
// PurchasableItem: an item the inventory can unlock, sell and equip, authored as an asset record:
//   {"type": "PurchasableItem",
//    "itemInfo": {"name": "Sedan", "description": "...", "category": "vehicle"},
//    "price": {"itemPrice": 500, "currencyType": 0},
//    "item": "Sedan", "previewItem": "Sedan"}
// The inventory knows an item by itemInfo.name. `item` and `previewItem` name the objects (prefabs)
// the item stands for. The four notifiers are raised by the InventoryManager.
#include <string>

#include "economy/ECurrencyType.h"
#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"

struct ItemInfo {
    std::string name;
    std::string description;
    std::string category;
    static void Describe(engine::Fields<ItemInfo>& f);
};

struct Price {
    float itemPrice = 0.0f;  ///< in units of currencyType, >= 0
    ECurrencyType currencyType = ECurrencyType::Coins;
    static void Describe(engine::Fields<Price>& f);
};

class PurchasableItem : public engine::Asset {
public:
    ItemInfo itemInfo;
    Price price;
    std::string item;         // prefab the item stands for
    std::string previewItem;  // prefab shown while browsing

    engine::Event<> onItemBought;
    engine::Event<> onItemEquipped;
    engine::Event<> onItemUnlocked;
    engine::Event<> onItemUnEquipped;

    static void Describe(engine::Fields<PurchasableItem>& f);
};
