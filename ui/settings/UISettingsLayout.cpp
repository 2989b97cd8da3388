/*
 * Assembles the settings page as a tree of rectangles, then hands the finished parts to the
 * components that run it. Build() makes the background, the panel over it and the content column,
 * whose rows are created in the order they stack. Two templates draw the rows and take the button
 * component as their type, so the sound and vibration switches share one drawing and the two links
 * another. Build() does not call Bind() on these rows, while BuildPanelButton() binds its button
 * at once.
 */
#include "ui/settings/UISettingsLayout.h"

#include "engine/objects/GameObject.h"
#include "ui/PageStyle.h"
#include "ui/game/UIGameLayout.h"
#include "ui/settings/SettingsElementsGroup.h"
#include "ui/settings/SettingsHapticToggleButton.h"
#include "ui/settings/SettingsIcons.h"
#include "ui/settings/SettingsLinkButtons.h"
#include "ui/settings/SettingsPanelButton.h"
#include "ui/settings/SettingsSoundToggleButton.h"

namespace Brakmor {
namespace {

using engine::Image;
using engine::RectTransform;
constexpr float PANEL_WIDTH = PageStyle::CardWidth;

// A square switch: a coloured tile with the icon, its name and ON / OFF.
template <class Switch>
Switch& SwitchRow(RectTransform& row, const std::string& name, const std::string& caption, SettingsIcons::Kind icon,
               float x) {
  // `x` is the offset of the switch's centre from the row's centre.
  RectTransform& rect = RectTransform::Create(name, &row);
  rect.Place({0.5f, 0.5f}, {250.0f, 300.0f}, {x, 0.0f});
  RectTransform& selection = RectTransform::Create("Selection", &rect);
  // The tile below starts 60 up, so a bottom inset of 48 lets the highlight stick out 12 under it,
  // as the -12 does on the other sides. It is created before the tile to lie behind it.
  selection.Stretch(-12.0f, -12.0f, 48.0f, -12.0f);
  Image& highlight = PageStyle::AddImage(selection, PageStyle::Gold, Image::Shape::RoundedRectangle, 60.0f);
  highlight.raycastTarget = false;
  RectTransform& tileRect = RectTransform::Create("Tile", &rect);
  tileRect.Stretch(0.0f, 0.0f, 60.0f, 0.0f);
  Image& tile = PageStyle::AddImage(tileRect, PageStyle::Blue, Image::Shape::RoundedRectangle, 50.0f);
  auto& button = rect.GetGameObject().AddComponent<engine::Button>();
  button.targetGraphic = &tile;
  // Created before the name and icon, so that these siblings are drawn over it. It repeats the
  // tile's corner radius of 50 to cover the colour exactly, and takes no raycasts, which leaves
  // presses to the tile.
  RectTransform& cover = RectTransform::Create("Off Cover", &tileRect);
  cover.Stretch();
  PageStyle::AddImage(cover, SettingsToggleLook::OFF_COLOR, Image::Shape::RoundedRectangle, 50.0f).raycastTarget = false;
  // Hidden at first to agree with the "ON" label below and the toggles' initial isActive of true.
  cover.GetGameObject().SetActive(false);
  RectTransform& label = RectTransform::Create("Name", &tileRect);
  label.Place({0.5f, 0.0f}, {240.0f, 50.0f}, {0.0f, 30.0f});
  PageStyle::AddLabel(label, caption, 34.0f, engine::Color::White());
  RectTransform& iconRect = RectTransform::Create("Icon", &tileRect);
  iconRect.Place({0.5f, 1.0f}, {110.0f, 110.0f}, {0.0f, -20.0f});
  // Gets no picture here; the look's Redraw() puts in the plain or the crossed-out one.
  Image& image = PageStyle::AddImage(iconRect, engine::Color::White(), Image::Shape::Picture);
  image.raycastTarget = false;
  RectTransform& state = RectTransform::Create("State", &rect);
  state.Place({0.5f, 0.0f}, {240.0f, 56.0f}, {0.0f, 2.0f});  // under the tile, which starts 60 up
  engine::Label& stateLabel = PageStyle::AddLabel(state, "ON", 40.0f, PageStyle::Ink);

  // The look is filled in only after the component exists. Until then its references are empty and
  // Redraw() changes nothing.
  auto& toggle = rect.GetGameObject().AddComponent<Switch>();
  toggle.look.imageRef = &image;
  toggle.look.offCover = &cover.GetGameObject();
  toggle.look.selectionImage = &highlight;
  toggle.look.stateLabel = &stateLabel;
  toggle.look.activeSprite = SettingsIcons::Icon(icon, false);
  toggle.look.disableSprite = SettingsIcons::Icon(icon, true);
  return toggle;
}

// A full-width button row that opens a link.
template <class Link>
Link& LinkRow(RectTransform& column, const std::string& name, const std::string& caption) {
  RectTransform& rect = RectTransform::Create(name, &column);
  // Only the size is set, because the page stacks the rows in child order.
  rect.SetSizeDelta({760.0f, UISettingsLayout::LINK_HEIGHT});
  RectTransform& face = RectTransform::Create("Face", &rect);
  // The 18 above and below leave a face 144 high in the 180 high row. This is where the space
  // between two links comes from, as the button itself sits on the whole row.
  face.Stretch(0.0f, 0.0f, 18.0f, 18.0f);
  Image& image = PageStyle::AddImage(face, PageStyle::Ink.WithAlpha(0.85f), Image::Shape::RoundedRectangle, 50.0f);
  auto& button = rect.GetGameObject().AddComponent<engine::Button>();
  button.targetGraphic = &image;
  RectTransform& text = RectTransform::Create("Label", &face);
  text.Stretch();
  PageStyle::AddLabel(text, caption, 50.0f, engine::Color::White());
  return rect.GetGameObject().AddComponent<Link>();
}

}  // namespace

UISettings& UISettingsLayout::Build(RectTransform& canvasRoot) {
  RectTransform& page = PageStyle::PageRoot("Settings", canvasRoot);
  RectTransform& dim = RectTransform::Create("Background", &page);
  dim.Stretch();
  // Starts fully transparent; the dimming is left to UISettings, which is given this image below.
  Image& background = PageStyle::AddImage(dim, engine::Color::Black().WithAlpha(0.0f), Image::Shape::Rectangle);

  RectTransform& panel = RectTransform::Create("Panel", &page);
  // The height of 800 is provisional, since the page sizes the panel each time it opens.
  panel.Place({0.5f, 0.5f}, {PANEL_WIDTH, 800.0f});
  PageStyle::AddImage(panel, PageStyle::Paper, Image::Shape::RoundedRectangle, 60.0f);
  RectTransform& content = RectTransform::Create("Content", &panel);
  content.Stretch(0.0f, 0.0f, BOTTOM_PADDING, 0.0f);

  RectTransform& title = RectTransform::Create("Title", &content);
  title.SetSizeDelta({PANEL_WIDTH, TITLE_HEIGHT});
  // The row spans the panel from its top edge, so title and close badge sit as on every popup card.
  PageStyle::AddCardTitle(title, "SETTINGS");
  engine::Button& close = PageStyle::AddCloseButton(title, "Settings Close Button");

  RectTransform& switches = RectTransform::Create("Switches", &content);
  switches.SetSizeDelta({PANEL_WIDTH, SWITCHES_HEIGHT});
  // The row has no button component of its own, so this one answers for it. It counts any active
  // child, so a decorative child added to the row would keep it counted even with all switches
  // hidden.
  switches.GetGameObject().AddComponent<SettingsElementsGroup>();
  // Centres 285 apart with switches 250 wide leave gaps of 35, or 11 between two highlights that
  // each stick out 12.
  SwitchRow<SettingsSoundToggleButton>(switches, "Music Toggle", "MUSIC", SettingsIcons::Kind::Music, -285.0f).type =
      AudioType::Music;
  // The type must be set here, as the component's default is Music.
  SwitchRow<SettingsSoundToggleButton>(switches, "Sound Toggle", "SOUND", SettingsIcons::Kind::Sound, 0.0f).type =
      AudioType::Sound;
  SwitchRow<SettingsHapticToggleButton>(switches, "Vibration Toggle", "VIBRATION", SettingsIcons::Kind::Vibration, 285.0f);

  LinkRow<SettingsPrivacyButton>(content, "Privacy Policy Button", "PRIVACY POLICY");
  LinkRow<SettingsTermsButton>(content, "Terms Of Use Button", "TERMS OF USE");

  // Added last, when all the parts it refers to exist.
  auto& settings = page.GetGameObject().AddComponent<UISettings>();
  settings.backgroundImage = &background;
  settings.panelRectTransform = &panel;
  settings.contentRectTransform = &content;
  settings.closeButton = &close;
  return settings;
}

engine::Button& UISettingsLayout::BuildPanelButton(RectTransform& parent, glm::vec2 anchor, glm::vec2 position) {
  RectTransform& rect = RectTransform::Create(SettingsPanelButton::NAME, &parent);
  rect.Place(anchor, {UIGameLayout::TOP_BUTTON_SIZE, UIGameLayout::TOP_BUTTON_SIZE}, position);
  Image& face = PageStyle::AddImage(rect, PageStyle::Blue, Image::Shape::RoundedRectangle, 45.0f);
  auto& button = rect.GetGameObject().AddComponent<engine::Button>();
  button.targetGraphic = &face;
  RectTransform& icon = RectTransform::Create("Icon", &rect);
  // An inset of 25 on each side makes the gear 50 smaller than the button both ways.
  icon.Stretch(25.0f, 25.0f, 25.0f, 25.0f);
  Image& gear = PageStyle::AddImage(icon, engine::Color::White(), Image::Shape::Picture);
  gear.picture = SettingsIcons::Icon(SettingsIcons::Kind::Gear, false);
  gear.raycastTarget = false;
  // Must come after the Button is added, because Bind() looks for it on this object.
  rect.GetGameObject().AddComponent<SettingsPanelButton>().Bind();
  return button;
}

}  // namespace Brakmor
