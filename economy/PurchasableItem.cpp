/*
 * Ties the members of an item, its nested info and its price to the keys of the asset record; the
 * four notifier events are not described, so they are not part of it.
 */
#include "economy/PurchasableItem.h"

void ItemInfo::Describe(engine::Fields<ItemInfo>& f) {
    f("name", &ItemInfo::name);
    f("description", &ItemInfo::description);
    f("category", &ItemInfo::category);
}

void Price::Describe(engine::Fields<Price>& f) {
    f("itemPrice", &Price::itemPrice);
    f("currencyType", &Price::currencyType);
}

void PurchasableItem::Describe(engine::Fields<PurchasableItem>& f) {
    f("itemInfo", &PurchasableItem::itemInfo);
    f("price", &PurchasableItem::price);
    f("item", &PurchasableItem::item);
    f("previewItem", &PurchasableItem::previewItem);
}

ZEN_ASSET(PurchasableItem);
