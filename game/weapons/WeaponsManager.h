#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace wg {

class Button;
class InstGemsAdd;
class MatchManager;
class UIManager;
class WeaponTypeParent;
struct WeaponsList;

// The level-up choice: makes the battle's copies of the available weapon
// types (following the hero), keeps the offer pool and the owned list, draws
// three cards per level-up and fills the owned-items row.
class WeaponsManager : public Component {
public:
    WeaponsList* weaponsData = nullptr;
    std::vector<WeaponTypeParent*>* _availWeapons = nullptr;  // the very list of weaponsData
    std::vector<WeaponTypeParent*> _copiesWeapons;            // the offer pool
    std::vector<WeaponTypeParent*> _boughtWeapons;            // owned, in order first taken
    std::vector<GameObject*> _boughtActives;                  // cells (BoughtCell) for weapons
    std::vector<GameObject*> _boughtPassives;                 // cells for passive items
    std::int32_t _actIndex = 0;
    std::int32_t _pasIndex = 0;
    GameObject* chooseScreen = nullptr;
    Button* but1 = nullptr;  // card buttons, each carrying a WeaponPanel
    Button* but2 = nullptr;
    Button* but3 = nullptr;
    // Which type each card offers, in the order the cards were drawn.
    std::vector<std::pair<Button*, WeaponTypeParent*>> _buttonWeaponList;
    static inline WeaponsManager* Instance = nullptr;
    std::vector<float> levelUpsToShow;  // pending level-ups, oldest first
    Button* _rerollGems = nullptr;
    Button* _rerollVideo = nullptr;  // held; no behaviour
    MatchManager* _matchManager = nullptr;
    UIManager* _uiManager = nullptr;
    InstGemsAdd* _instGemsAdd = nullptr;

    void OnCreated() override;
    void OnFirstActive() override;
    void OnDestroyed() override;

    void CreateScreenArray(float curLevel);
    Routine ICreateScreenArray(float curLevel);
    void CreateScreen();
    void UnlockWeapon(WeaponTypeParent* weapon);

    // Card drawing and the choice; the buttons call these.
    void CreateFirstButton(Button* button);
    void CreateButton(Button* button);
    void ChooseButton(Button* button);
    void RerollGems();
    void Reroll();

    // The type a card offers now, or null.
    WeaponTypeParent* OfferedBy(const Button* button) const;
    bool isChoiceOpen() const;

private:
    // The prototypes a developer's battle names (WeaponLoadout), in its order.
    std::vector<WeaponTypeParent*> LoadoutTypes() const;
    bool IsMapped(const WeaponTypeParent* type) const;
    void ShowCard(Button* button, WeaponTypeParent* type);
    void HideCard(Button* button);
};

}  // namespace wg
