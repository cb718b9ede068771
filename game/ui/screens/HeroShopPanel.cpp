/*
 * Builds the hero shop's widgets and hands them to a HeroShopController, which gets its references
 * here and nothing else. Build makes the header, the plate of the hero on view, the card with the
 * row of heroes and the two feature badges, and last the buy and select buttons. HeroCard also
 * puts a HeroShopData on each hero's button, with his details and the parts that change with his
 * state. The header, plate and card each get two placings from an OrientationLayout, so everything
 * inside them is placed relative to its parent.
 */
#include "game/ui/screens/HeroShopPanel.h"

#include "engine/core/Transform.h"
#include "game/menu/HeroShopController.h"
#include "game/menu/HeroShopData.h"
#include "game/ui/OrientationLayout.h"
#include "game/ui/screens/MenuWidgets.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;
using namespace MenuWidgets;

namespace {

// Four cards with three gaps take 4 * 222 + 3 * 18 = 942 units, which fits the 980 of the row they
// stand in.
constexpr glm::vec2 kCard{222.0f, 280.0f};
constexpr float kCardGap = 18.0f;
const glm::vec4 kChosen = Rgb(0x2F8F57);

// A coin and a gem sign, one shown: child 0 the coin, child 1 the gem.
Transform* CurrencySigns(GameObject& parent, const RectAnchoring& at) {
    // Both signs fill the same box and neither is switched off here, so showing just one is up to
    // the holder of the returned transform. The coin has to be made first, as the signs are told
    // apart by child index.
    GameObject* signs = UiFactory::MakeRect(parent, "Currency", at);
    UiFactory::MakeImage(*signs, "Coin", FillParent(), Picture::Named("coin"));
    UiFactory::MakeImage(*signs, "Gem", FillParent(), Picture::Named("gem"));
    return &signs->transform();
}

// One hero's card: the frame of the card on view, the unchosen and chosen faces, and
// the button with his picture, name and price.
HeroShopData* HeroCard(GameObject& row, const HeroShopPanel::Hero& hero, int id, GameObject*& viewed) {
    // The 1.5 centres a row of four: ids 0 to 3 land at -360, -120, 120 and 360. Another number of
    // heroes needs another offset.
    const float x = (static_cast<float>(id) - 1.5f) * (kCard.x + kCardGap);
    GameObject* slot =
        UiFactory::MakeRect(row, "Hero" + std::to_string(id), AnchoredBox({0.5f, 0.5f}, kCard, {x, 0.0f}));
    // The negative inset makes this frame 9 units larger than the slot on each side. The faces
    // made after it cover its middle, so only a rim shows.
    viewed = UiFactory::MakeFlatPanel(*slot, "Viewed", FillParent(-9.0f), UiStyle::kText, 38.0f);
    GameObject* unchosen = UiFactory::MakePanel(*slot, "Unchosen", FillParent(), UiStyle::kPanelLight, 30.0f);
    auto* face = unchosen->GetComponent<Image>();
    face->borderWidth = 5.0f;
    face->borderColor = kCardEdge;
    GameObject* chosen = UiFactory::MakePanel(*slot, "Chosen", FillParent(), kChosen, 30.0f);
    auto* lit = chosen->GetComponent<Image>();
    lit->borderWidth = 7.0f;
    lit->borderColor = UiStyle::kYellow;
    GameObject* tick = UiFactory::MakeFlatPanel(
        *chosen, "Tick", PivotedBox({1.0f, 1.0f}, {0.5f, 0.5f}, {64.0f, 64.0f}, {-14.0f, -14.0f}),
        UiStyle::kYellow, 32.0f);
    tick->GetComponent<Image>()->shape = ImageShape::Circle;
    UiFactory::MakeImage(*tick, "Check", FillParent(10.0f),
                         Picture{Icon::Named("check"), UiStyle::kTextDark});

    // The button is clear and lies over both faces, so swapping the faces beneath leaves the
    // picture, the name and the press area alone. It gets no caption, as the card brings its own
    // texts.
    Button* button = ButtonOf(UiFactory::MakeButton(*slot, "Card", FillParent(), "", glm::vec4(0.0f)));
    GameObject& face2 = button->gameObject();
    face2.GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    UiFactory::MakeImage(face2, "Picture",
                         PivotedBox({0.5f, 1.0f}, {0.5f, 1.0f}, {150.0f, 150.0f}, {0.0f, -14.0f}),
                         hero.picture);
    Label* name =
        Strong(Text(face2, "Name", PivotedBox({0.5f, 1.0f}, {0.5f, 1.0f}, {206.0f, 50.0f}, {0.0f, -166.0f}),
                    hero.name, 36.0f));
    // A long name shrinks on one line; wrapped, it would run into the price below.
    name->autoShrink = true;
    name->wrap = false;
    // This text and the price plate below share the foot of the card, so only one of them should
    // show at a time. Both go into the card's data for that.
    Label* owned =
        Text(face2, "Owned", PivotedBox({0.5f, 0.0f}, {0.5f, 0.0f}, {200.0f, 48.0f}, {0.0f, 12.0f}), "OWNED",
             30.0f, TextAlign::MiddleCenter, Rgb(0xD8F5E0));
    GameObject* price = UiFactory::MakePanel(
        face2, "Price", PivotedBox({0.5f, 0.0f}, {0.5f, 0.0f}, {196.0f, 56.0f}, {0.0f, 10.0f}), kCardDeep,
        28.0f);
    price->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    UiFactory::MakeImage(*price, "Icon", PivotedBox({0.0f, 0.5f}, {0.0f, 0.5f}, {50.0f, 50.0f}, {8.0f, 0.0f}),
                         Picture::Named(hero.priceType == PriceType::Gems ? "gem" : "coin"));
    Label* cost =
        Strong(Text(*price, "Text", PivotedBox({1.0f, 0.5f}, {1.0f, 0.5f}, {130.0f, 50.0f}, {-12.0f, 0.0f}),
                    std::to_string(hero.price), 34.0f, TextAlign::MiddleRight));
    cost->autoShrink = true;
    cost->wrap = false;

    // The data sits on the button's own object, which is what lets Build get the Button back from
    // the returned pointer.
    auto* card = face2.AddComponent<HeroShopData>();
    card->sprite = hero.picture;
    card->name = hero.name;
    card->price = hero.price;
    card->priceType = hero.priceType;
    card->id = id;
    card->unchooseBG = unchosen;
    card->chooseBG = chosen;
    card->priceOnCard = price;
    card->skillSprite = hero.skill;
    card->weaponSprite = hero.weapon;
    card->skillName = hero.skillName;
    card->weaponName = hero.weaponName;
    card->ownedText = owned;
    // Every card starts unchosen. The chosen face was made later and would otherwise cover the
    // plain one.
    chosen->SetActive(false);
    return card;
}

// A skill's or weapon's badge: its picture, what it is and its name.
void Feature(GameObject& row, const char* what, float x, Image*& picture, Label*& name) {
    // Two badges 462 wide, at -240 and 240, leave a gap of 18 between them. The picture and the
    // name stay empty here and are handed back through the reference parameters for the shop to
    // fill.
    GameObject* box = UiFactory::MakeFlatPanel(
        row, what, AnchoredBox({0.5f, 0.5f}, {462.0f, 100.0f}, {x, 0.0f}), kCardDeep, 30.0f);
    auto* image = box->GetComponent<Image>();
    image->borderWidth = 3.0f;
    image->borderColor = kCardEdge;
    GameObject* disc = UiFactory::MakeFlatPanel(
        *box, "Disc", PivotedBox({0.0f, 0.5f}, {0.0f, 0.5f}, {84.0f, 84.0f}, {10.0f, 0.0f}),
        UiStyle::kPanelLight, 42.0f);
    disc->GetComponent<Image>()->shape = ImageShape::Circle;
    picture = UiFactory::MakeImage(*disc, "Picture", FillParent(12.0f), Picture{})->GetComponent<Image>();
    Text(*box, "What", PivotedBox({0.0f, 1.0f}, {0.0f, 1.0f}, {350.0f, 36.0f}, {108.0f, -10.0f}), what, 28.0f,
         TextAlign::MiddleLeft, kMuted);
    name = Strong(Text(*box, "Name", PivotedBox({0.0f, 0.0f}, {0.0f, 0.0f}, {346.0f, 50.0f}, {108.0f, 10.0f}),
                       "", 38.0f, TextAlign::MiddleLeft));
    name->autoShrink = true;
    name->wrap = false;
}

// The button's own caption is left empty and a separate label is put on the left half, which keeps
// the right half free for a price. The label comes back through the reference.
Button* BigButton(GameObject& parent, const char* name, glm::vec4 color, const char* caption, Label*& label) {
    Button* button =
        ButtonOf(UiFactory::MakeButton(parent, name, AnchoredBox({0.5f, 0.5f}, {600.0f, 140.0f}), "", color));
    label =
        Strong(Text(button->gameObject(), "Label", AnchoredBox({0.0f, 0.5f}, {300.0f, 110.0f}, {40.0f, 4.0f}),
                    caption, 58.0f, TextAlign::MiddleLeft));
    return button;
}

}  // namespace

HeroShopPanel* HeroShopPanel::Build(GameObject& parent, ScreenStack& stack, const std::vector<Hero>& heroes) {
    GameObject* root = UiFactory::MakeRect(parent, "HeroShopPanel", FillParent());
    // The root is switched off before the screen and its parts are added, so the panel stays out
    // of sight while it is being built.
    root->SetActive(false);
    auto* screen = Screen::Make<HeroShopPanel>(*root, stack);
    auto* layout = root->AddComponent<OrientationLayout>();
    // The hero shop keeps a window onto the menu's stage, where the hero on view stands:
    // upright above the cards, in a wide window on their left.

    GameObject* header = UiFactory::MakePanel(*root, "Header", {}, kCardDeep, 30.0f);
    auto* headerImage = header->GetComponent<Image>();
    headerImage->borderWidth = 6.0f;
    headerImage->borderColor = kCardEdge;
    layout->Add(*header, TopStrip(150.0f, 20.0f),
                PivotedBox({1.0f, 1.0f}, {1.0f, 1.0f}, {1060.0f, 116.0f}, {-30.0f, -14.0f}));
    UiFactory::MakeImage(*header, "Icon",
                         PivotedBox({0.0f, 0.5f}, {0.0f, 0.5f}, {100.0f, 100.0f}, {30.0f, 0.0f}),
                         Picture::Named("hero"));
    Strong(Text(*header, "Title", AnchoredBox({0.5f, 0.5f}, {600.0f, 110.0f}), "HEROES", 76.0f));
    screen->close = CloseButton(*header, true);
    // This has to be a reference, so that the changes below reach the button itself. They move it
    // to the middle of the header's right edge, 16 units in.
    RectAnchoring& closeAt = screen->close->gameObject().GetComponent<RectTransform>()->anchoring;
    closeAt.anchorMin = closeAt.anchorMax = {1.0f, 0.5f};
    closeAt.pivot = {1.0f, 0.5f};
    closeAt.sizeDelta = {96.0f, 96.0f};
    closeAt.anchoredPosition = {-16.0f, 0.0f};

    // The controller starts without its widgets; the rest of Build fills them in one by one.
    auto* shop = root->AddComponent<HeroShopController>();
    screen->shop = shop;

    // The hero on view: his picture, name and price (or that he is owned).
    GameObject* plate = UiFactory::MakeFlatPanel(*root, "Plate", {}, Rgb(0x15122B, 0.78f), 34.0f);
    layout->Add(*plate, PivotedBox({0.0f, 1.0f}, {0.0f, 1.0f}, {400.0f, 160.0f}, {30.0f, -196.0f}),
                PivotedBox({0.0f, 1.0f}, {0.0f, 1.0f}, {560.0f, 160.0f}, {30.0f, -20.0f}));
    GameObject* portrait = UiFactory::MakeFlatPanel(
        *plate, "Portrait", PivotedBox({0.0f, 0.5f}, {0.0f, 0.5f}, {132.0f, 132.0f}, {14.0f, 0.0f}),
        UiStyle::kPanelLight, 66.0f);
    auto* portraitImage = portrait->GetComponent<Image>();
    portraitImage->shape = ImageShape::Circle;
    portraitImage->borderWidth = 5.0f;
    portraitImage->borderColor = UiStyle::kYellow;
    shop->mainImage =
        UiFactory::MakeImage(*portrait, "Picture", FillParent(8.0f), Picture{})->GetComponent<Image>();
    // Leaves room for the portrait, which ends 146 units from the plate's left edge. On the
    // upright plate, 400 wide, the words are 400 - 170 = 230 wide and, moved 78 to the right,
    // start at 163.
    RectAnchoring words = FillParent();
    words.sizeDelta = {-170.0f, -24.0f};
    words.anchoredPosition = {78.0f, 0.0f};
    GameObject* text = UiFactory::MakeRect(*plate, "Words", words);
    shop->mainName =
        Strong(Text(*text, "Name", PivotedBox({0.0f, 1.0f}, {0.0f, 1.0f}, {380.0f, 70.0f}, {0.0f, 0.0f}), "",
                    60.0f, TextAlign::MiddleLeft, UiStyle::kYellow));
    shop->mainName->autoShrink = true;
    shop->mainName->wrap = false;
    // The price row and the owned text below take the same place under the name, as on the cards,
    // and the shop gets both so that it can show one.
    shop->priceRow = UiFactory::MakeRect(
        *text, "Price", PivotedBox({0.0f, 0.0f}, {0.0f, 0.0f}, {380.0f, 60.0f}, {0.0f, 0.0f}));
    shop->priceTypeBut =
        CurrencySigns(*shop->priceRow, PivotedBox({0.0f, 0.5f}, {0.0f, 0.5f}, {56.0f, 56.0f}, {0.0f, 0.0f}));
    shop->priceText = Strong(Text(*shop->priceRow, "Text",
                                  PivotedBox({0.0f, 0.5f}, {0.0f, 0.5f}, {300.0f, 60.0f}, {66.0f, 0.0f}), "",
                                  46.0f, TextAlign::MiddleLeft));
    shop->ownedText =
        Strong(Text(*text, "Owned", PivotedBox({0.0f, 0.0f}, {0.0f, 0.0f}, {380.0f, 60.0f}, {0.0f, 0.0f}),
                    "OWNED", 40.0f, TextAlign::MiddleLeft, Rgb(0x8CF0A8)));

    // The cards, his skill and weapon, and the button.
    GameObject* card = UiFactory::MakePanel(*root, "Card", {}, UiStyle::kPanel, 44.0f);
    auto* cardImage = card->GetComponent<Image>();
    cardImage->borderWidth = 8.0f;
    cardImage->borderColor = kCardEdge;
    // The wide height of 580 leaves little to spare: the row and the badges reach 414 units down
    // from the top, and the controls take 154 from the bottom, 568 together.
    layout->Add(*card, PivotedBox({0.5f, 0.0f}, {0.5f, 0.0f}, {1020.0f, 640.0f}, {0.0f, 30.0f}),
                PivotedBox({1.0f, 0.0f}, {1.0f, 0.0f}, {1060.0f, 580.0f}, {-30.0f, 14.0f}));
    GameObject* row = UiFactory::MakeRect(
        *card, "Heroes", PivotedBox({0.5f, 1.0f}, {0.5f, 1.0f}, {980.0f, kCard.y}, {0.0f, -20.0f}));
    // The position in heroes becomes the card's id and also its index in heroesButtons and
    // viewedFrames, so the two lists must be filled in step.
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        GameObject* viewed = nullptr;
        HeroShopData* data = HeroCard(*row, heroes[i], static_cast<int>(i), viewed);
        shop->heroesButtons.push_back(data->GetComponent<Button>());
        shop->viewedFrames.push_back(viewed);
    }
    GameObject* features = UiFactory::MakeRect(
        *card, "Features", PivotedBox({0.5f, 1.0f}, {0.5f, 1.0f}, {960.0f, 100.0f}, {0.0f, -314.0f}));
    Feature(*features, "SKILL", -240.0f, shop->mainSkillImage, shop->mainSkillName);
    Feature(*features, "WEAPON", 240.0f, shop->mainWeapImage, shop->mainWeapName);

    // Buy and select are both centred in this one box and have its full size, so they lie on top
    // of each other and only one is meant to be active.
    GameObject* controls = UiFactory::MakeRect(
        *card, "Controls", PivotedBox({0.5f, 0.0f}, {0.5f, 0.0f}, {600.0f, 140.0f}, {0.0f, 14.0f}));
    shop->buyButtonParent = &controls->transform();
    // The caption of the buy button stays as built, so its label is not passed on, unlike the one
    // of the select button.
    Label* buyLabel = nullptr;
    shop->buy = BigButton(*controls, "Buy", UiStyle::kGreen, "BUY", buyLabel);
    GameObject* price = UiFactory::MakeFlatPanel(
        shop->buy->gameObject(), "Price",
        PivotedBox({1.0f, 0.5f}, {1.0f, 0.5f}, {250.0f, 96.0f}, {-22.0f, 0.0f}), Rgb(0x15122B, 0.55f), 48.0f);
    shop->buyPriceType =
        CurrencySigns(*price, PivotedBox({0.0f, 0.5f}, {0.0f, 0.5f}, {76.0f, 76.0f}, {12.0f, 0.0f}));
    shop->buyPrice =
        Strong(Text(*price, "Text", PivotedBox({1.0f, 0.5f}, {1.0f, 0.5f}, {150.0f, 80.0f}, {-14.0f, 0.0f}),
                    "", 50.0f, TextAlign::MiddleRight));
    shop->buyPrice->autoShrink = true;
    shop->buyPrice->wrap = false;
    shop->select = BigButton(*controls, "Select", UiStyle::kBlue, "SELECT", shop->selectText);
    // Select has no price beside its caption, so the label is spread over the whole button and
    // centred instead of keeping the left half.
    RectAnchoring& selectText = shop->selectText->gameObject().GetComponent<RectTransform>()->anchoring;
    selectText = FillParent();
    shop->selectText->alignment = TextAlign::MiddleCenter;
    // Buy is the one left active at the start.
    shop->select->gameObject().SetActive(false);
    return screen;
}

}  // namespace wg
