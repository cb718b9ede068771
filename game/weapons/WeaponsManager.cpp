#include "game/weapons/WeaponsManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"
#include "game/menu/InstGemsAdd.h"
#include "game/ui/Screen.h"
#include "game/ui/UIManager.h"
#include "game/weapons/BoughtCell.h"
#include "game/weapons/Modifiers.h"
#include "game/weapons/ParentConstraint.h"
#include "game/weapons/WeaponLoadout.h"
#include "game/weapons/WeaponPanel.h"
#include "game/weapons/WeaponTypeParent.h"
#include "game/weapons/WeaponsList.h"

namespace wg {

void WeaponsManager::OnCreated() {
    Instance = this;
}

void WeaponsManager::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void WeaponsManager::OnFirstActive() {
    Instance = this;
    // A battle starts from neutral multipliers, as the hero's own stats are rebuilt for it:
    // passive items taken in an earlier battle would otherwise keep their effect.
    Modifiers::Reset();
    if (!weaponsData) return;
    _availWeapons = &weaponsData->availableWeapons;

    PlayerMoveController* hero = PlayerMoveController::Instance;
    const std::vector<WeaponTypeParent*> offered = WeaponLoadout::active() ? LoadoutTypes() : *_availWeapons;
    for (size_t i = 0; i < offered.size(); ++i) {
        WeaponTypeParent* tmpl = offered[i];
        if (!tmpl) continue;
        GameObject* made = runtime().Instantiate(tmpl->prefab, &gameObject());
        auto* copy = made->GetComponent<WeaponTypeParent>();
        if (!copy) continue;
        copy->source = tmpl;
        auto* constraint = made->GetComponent<ParentConstraint>();
        if (!constraint) constraint = made->AddComponent<ParentConstraint>();
        if (hero) constraint->AddSource(hero->transform(), 1.0f);
        _copiesWeapons.push_back(copy);
        // The starting weapon is owned from the first moment and stays in the pool for its later levels.
        if (hero && hero->_baseWeapon == tmpl) {
            hero->_baseWeapon = copy;
            copy->SetAsBase();
        }
    }

    // A developer's battle owns each of its weapons at its level from the start.
    for (const WeaponLoadout::Entry& entry : WeaponLoadout::entries())
        for (WeaponTypeParent* copy : _copiesWeapons)
            if (copy->id == entry.id)
                while (copy->_level < entry.level) copy->Upgrade();

    for (Button* button : {but1, but2, but3})
        if (button) button->onClick.AddListener(*this, [this, button] { ChooseButton(button); });
    if (_rerollGems) _rerollGems->onClick.AddListener(*this, [this] { RerollGems(); });
    _instGemsAdd = GetComponent<InstGemsAdd>();
}

std::vector<WeaponTypeParent*> WeaponsManager::LoadoutTypes() const {
    std::vector<WeaponTypeParent*> types;
    for (const WeaponLoadout::Entry& entry : WeaponLoadout::entries())
        for (WeaponTypeParent* type : weaponsData->allWeapons)
            if (type && type->id == entry.id) types.push_back(type);
    return types;
}

void WeaponsManager::CreateScreenArray(float curLevel) {
    StartRoutine(ICreateScreenArray(curLevel));
}

Routine WeaponsManager::ICreateScreenArray(float curLevel) {
    co_await WaitForSeconds{1.0f};
    levelUpsToShow.push_back(curLevel);
    if (levelUpsToShow.size() == 1) CreateScreen();
}

void WeaponsManager::CreateScreen() {
    // An empty pool has no card to offer: the level-ups are dropped rather than
    // freezing the battle behind a screen that cannot be closed.
    if (_copiesWeapons.empty()) {
        levelUpsToShow.clear();
        // The pool can empty while the choice is open (the last item taken its
        // third time, more level-ups queued): the screen goes with it.
        if (chooseScreen) chooseScreen->SetActive(false);
        return;
    }
    _buttonWeaponList.clear();
    _actIndex = 0;
    _pasIndex = 0;
    for (GameObject* cell : _boughtActives)
        if (auto* c = cell ? cell->GetComponent<BoughtCell>() : nullptr) c->Reset();
    for (GameObject* cell : _boughtPassives)
        if (auto* c = cell ? cell->GetComponent<BoughtCell>() : nullptr) c->Reset();

    for (WeaponTypeParent* type : _boughtWeapons) {
        std::vector<GameObject*>& cells = type->active ? _boughtActives : _boughtPassives;
        std::int32_t& index = type->active ? _actIndex : _pasIndex;
        if (index >= static_cast<std::int32_t>(cells.size())) {
            Log::Error("Error, too many weapons for cells;");
            break;
        }
        if (auto* cell = cells[static_cast<size_t>(index)]->GetComponent<BoughtCell>()) {
            if (cell->image) cell->image->picture = Picture::Named(type->curInfo.Image);
            cell->ShowLevel(type->curInfo.Level);
        }
        ++index;
    }

    CreateFirstButton(but1);
    CreateButton(but2);
    CreateButton(but3);

    // Shown, the choice screen sits on the screen stack, which freezes game time under it.
    if (chooseScreen) {
        // New cards under a finger still down count as new: their grace starts again.
        if (chooseScreen->activeSelf())
            if (auto* screen = chooseScreen->GetComponent<Screen>()) screen->RestartGrace();
        chooseScreen->SetActive(true);
    }

    const PlayerMoveController* hero = PlayerMoveController::Instance;
    if (_matchManager && _matchManager->needTutor && _uiManager && hero && hero->_level == 2.0f)
        _uiManager->ShowTutor(_uiManager->_tutorLevelUpScreen);
}

bool WeaponsManager::IsMapped(const WeaponTypeParent* type) const {
    return std::any_of(_buttonWeaponList.begin(), _buttonWeaponList.end(),
                       [&](const auto& entry) { return entry.second == type; });
}

WeaponTypeParent* WeaponsManager::OfferedBy(const Button* button) const {
    for (const auto& [b, type] : _buttonWeaponList)
        if (b == button) return type;
    return nullptr;
}

bool WeaponsManager::isChoiceOpen() const {
    return chooseScreen && chooseScreen->activeSelf();
}

void WeaponsManager::ShowCard(Button* button, WeaponTypeParent* type) {
    if (button) {
        button->gameObject().SetActive(true);
        if (auto* panel = button->GetComponent<WeaponPanel>()) panel->UpdateCard(type->ReturnInfo());
    }
    _buttonWeaponList.emplace_back(button, type);
}

void WeaponsManager::HideCard(Button* button) {
    if (button) button->gameObject().SetActive(false);
}

void WeaponsManager::CreateFirstButton(Button* button) {
    if (_copiesWeapons.empty()) {
        HideCard(button);
        return;
    }
    for (;;) {
        WeaponTypeParent* type =
            _copiesWeapons[static_cast<size_t>(Random::Range(0, static_cast<int>(_copiesWeapons.size())))];
        if (type->active) {
            ShowCard(button, type);
            return;
        }
        // Uniform over the weapons of the pool: draw again while there is one.
        const bool anyWeapon = std::any_of(_copiesWeapons.begin(), _copiesWeapons.end(),
                                           [](const WeaponTypeParent* t) { return t->active; });
        if (!anyWeapon) {
            CreateButton(but1);
            return;
        }
    }
}

void WeaponsManager::CreateButton(Button* button) {
    // A pool of fewer than three (level-ups queued while it shrank) leaves a card without a type.
    const bool anyFree = std::any_of(_copiesWeapons.begin(), _copiesWeapons.end(),
                                     [&](const WeaponTypeParent* t) { return !IsMapped(t); });
    if (!anyFree) {
        HideCard(button);
        return;
    }
    for (;;) {
        WeaponTypeParent* type =
            _copiesWeapons[static_cast<size_t>(Random::Range(0, static_cast<int>(_copiesWeapons.size())))];
        if (!IsMapped(type)) {
            ShowCard(button, type);
            return;
        }
    }
}

void WeaponsManager::ChooseButton(Button* button) {
    WeaponTypeParent* type = OfferedBy(button);
    if (!type || levelUpsToShow.empty()) return;
    type->Upgrade();
    levelUpsToShow.erase(levelUpsToShow.begin());
    if (!levelUpsToShow.empty())
        CreateScreen();
    else if (chooseScreen)
        chooseScreen->SetActive(false);
}

void WeaponsManager::RerollGems() {
    if (_instGemsAdd && _instGemsAdd->SpendGems(10)) Reroll();
}

void WeaponsManager::Reroll() {
    _buttonWeaponList.clear();
    CreateFirstButton(but1);
    CreateButton(but2);
    CreateButton(but3);
}

void WeaponsManager::UnlockWeapon(WeaponTypeParent* weapon) {
    if (!weaponsData || !weapon) return;
    auto& available = weaponsData->availableWeapons;
    if (std::find(available.begin(), available.end(), weapon) == available.end()) available.push_back(weapon);
}

}  // namespace wg
