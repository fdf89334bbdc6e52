#pragma once
// HudSprites: the pictures of the driving HUD, painted in code and registered with the UI's
// sprite registry, painted on their first lookup:
//
//   hud/limit    a speed-limit sign (white disc, red ring; the number is a label on top)
//   hud/arrow    the route arrow (pointing up: straight ahead)
//   hud/lamp     a traffic-light lamp (white disc with a dark rim, tinted by its state)

class HudSprites {
public:
    HudSprites() = delete;
    static void RegisterAll();
};
