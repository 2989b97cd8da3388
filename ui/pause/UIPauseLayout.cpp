/*
 * Builds the pause page in code: a dimming background, the pause card and, over it, the quit
 * question with a card of its own. Both cards come from the same helper and have the same size and
 * centre. Each component is added after its widgets exist and is then handed their handles; the
 * wiring of clicks is left to UIPause and UILevelQuitPopUp.
 */
#include "ui/pause/UIPauseLayout.h"

#include "engine/objects/GameObject.h"
#include "ui/PageStyle.h"

namespace Brakmor {
namespace {

using engine::Image;
using engine::RectTransform;

constexpr glm::vec2 CARD_SIZE{PageStyle::CardWidth, 900.0f};
// The same size as the pause card, which it covers exactly.
constexpr glm::vec2 QUESTION_SIZE = CARD_SIZE;
// Both cards stack two of these at y 300 and y 70: 230 apart less the height of 190 leaves a gap
// of 40.
constexpr glm::vec2 WIDE_BUTTON{680.0f, 190.0f};

// Anchored at the parent's middle with no offset, so cards of one size under parents with the same
// centre cover each other exactly.
RectTransform& Card(const char* name, RectTransform& parent, glm::vec2 size) {
  RectTransform& card = RectTransform::Create(name, &parent);
  card.Place({0.5f, 0.5f}, size, {0.0f, 0.0f});
  PageStyle::AddImage(card, PageStyle::Paper, Image::Shape::RoundedRectangle, 60.0f);
  return card;
}

// The root stretches over the whole page, not just the card, so its tint also covers the pause
// card and the buttons there cannot be tapped while the question is open.
UILevelQuitPopUp& BuildQuitQuestion(RectTransform& page) {
  RectTransform& root = RectTransform::Create("Level Quit Pop Up", &page);
  root.Stretch();
  PageStyle::AddImage(root, engine::Color{0.03f, 0.04f, 0.1f, 0.55f}, Image::Shape::Rectangle);  // takes the taps
  RectTransform& card = Card("Card", root, QUESTION_SIZE);
  PageStyle::AddCardTitle(card, "QUIT LEVEL?");
  // Two lines between the title row and the buttons, with air on both sides.
  RectTransform& note = RectTransform::Create("Note", &card);
  // Hung from the card's top edge, 20 below the title row; the negative y points down.
  note.Place({0.5f, 1.0f}, {760.0f, 150.0f}, {0.0f, -PageStyle::CardTitleRowBottom - 20.0f});
  // The free note is only the starting text: Show sets the fitting one each time the question
  // opens.
  engine::Label& noteText = PageStyle::AddLabel(note, UILevelQuitPopUp::FREE_NOTE, 48.0f,
                                                PageStyle::Ink.WithAlpha(0.75f), false);
  noteText.lineSpacing = 1.1f;
  engine::Button& confirm = PageStyle::AddButton(card, "Quit Confirm Button", "QUIT", PageStyle::Red, {0.5f, 0.0f},
                                                 WIDE_BUTTON, {0.0f, 300.0f});
  engine::Button& keep = PageStyle::AddButton(card, "Quit Cancel Button", "KEEP PLAYING", PageStyle::Green,
                                              {0.5f, 0.0f}, WIDE_BUTTON, {0.0f, 70.0f});
  engine::Button& close = PageStyle::AddCloseButton(card, "Quit Close Button");
  // Inactive until asked: it wakes, and binds its buttons, when first shown.
  root.GetGameObject().SetActive(false);
  // Added while the object is inactive, so that Awake waits until the four handles below are set.
  // On an active object it could run before them, find no buttons and bind nothing.
  auto& popup = root.GetGameObject().AddComponent<UILevelQuitPopUp>();
  popup.closeSmallButton = &close;
  // KEEP PLAYING and the small close button give the same answer; the popup binds both to its
  // cancel path.
  popup.closeBigButton = &keep;
  popup.confirmButton = &confirm;
  popup.noteText = &noteText;
  return popup;
}

}  // namespace

// Returns the page built and linked but with no clicks bound: UIPause::Init does that and has to
// come after this, because it skips buttons whose handles are empty.
UIPause& UIPauseLayout::Build(RectTransform& canvasRoot) {
  RectTransform& page = PageStyle::PageRoot("Pause", canvasRoot);
  RectTransform& background = RectTransform::Create("Background", &page);
  background.Stretch();
  // Black at 0.3 when open; it takes the taps meant for the board.
  Image& dim = PageStyle::AddImage(background, engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, Image::Shape::Rectangle);

  RectTransform& card = Card("Panel", page, CARD_SIZE);
  PageStyle::AddCardTitle(card, "PAUSED");
  RectTransform& icon = RectTransform::Create("Pause Icon", &card);
  icon.Place({0.5f, 1.0f}, {150.0f, 150.0f}, {0.0f, -PageStyle::CardTitleRowBottom - 20.0f});
  PageStyle::AddImage(icon, PageStyle::Blue, Image::Shape::Circle);
  RectTransform& glyph = RectTransform::Create("Glyph", &icon);
  // An inset of 40 on each side of the 150 wide circle leaves 70 by 70 for the glyph.
  glyph.Stretch(40.0f, 40.0f, 40.0f, 40.0f);
  PageStyle::AddImage(glyph, engine::Color::White(), Image::Shape::Icon).icon = engine::IconKind::Pause;
  engine::Button& resume = PageStyle::AddButton(card, "Continue Button", "CONTINUE", PageStyle::Green, {0.5f, 0.0f},
                                                WIDE_BUTTON, {0.0f, 300.0f});
  engine::Button& quit = PageStyle::AddButton(card, "Quit Button", "QUIT LEVEL", PageStyle::Orange, {0.5f, 0.0f},
                                              WIDE_BUTTON, {0.0f, 70.0f});
  engine::Button& close = PageStyle::AddCloseButton(card, "Pause Close Button");
  // Made a child of the page and not of the pause card, so its tint can fill the page and it does
  // not slide with the card.
  UILevelQuitPopUp& question = BuildQuitQuestion(page);

  // The handles are still empty when the component is added, so an OnEnable at that moment finds
  // no popup to listen to; Init makes up for it.
  auto& pause = page.GetGameObject().AddComponent<UIPause>();
  pause.backgroundImage = &dim;
  pause.panel = &card;
  pause.closeButton = &close;
  pause.continueButton = &resume;
  pause.quitButton = &quit;
  pause.levelQuitPopUp = &question;
  return pause;
}

}  // namespace Brakmor
