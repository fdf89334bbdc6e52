#pragma once
// FirebaseController: a template service that checks the online services on its first frame and
// switches analytics collection on when they are available ("Firebase Initialized"), else logs
// "Could not resolve all Firebase dependencies: {0}". It does not wait for consent itself; the
// analytics client still sends nothing without the stored consent. No scene of the game holds one.

#include "shell/singletons/Singleton.h"

class FirebaseController : public Singleton<FirebaseController> {
public:
    bool initialised() const { return initialised_; }
    void Start() override;

private:
    bool initialised_ = false;
};
