#pragma once
// The kinds of short notice.

enum class ToastType : int {
    normal = 0,
    alert = 1,
    error = 2,
    ads = 3,
    facebookAlret = 4,
    cardsAlert = 5,
    noInternet = 6,
    noServerConnection = 7,
    noAds = 8,
};
