/*
 * Flies pooled icons from one UI rectangle to another and keeps the registry of clouds that supply
 * them. Init fills the registry; SpawnCurrency looks a cloud up by the hash of its name, takes
 * icons from its pool and starts their scatter. Tween callbacks then carry each icon on: the end
 * of the scatter calls Gather, the end of the gathering calls OnArrived, and the last arrival
 * calls Finish. Registry and running flights are static state, shared by every FloatingCloud
 * object.
 */
#include "economy/cloud/FloatingCloud.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <glm/gtc/constants.hpp>

#include "core/audio/AudioController.h"
#include "core/common/NameHash.h"
#include "core/pool/PoolManager.h"
#include "core/tween/Tween.h"
#include "core/tween/TransformTweenCases.h"
#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/GraphicTweenCases.h"
#include "core/tween/ui/RectTransformTweenCases.h"
#include "economy/CurrenciesController.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Image.h"

namespace Brakmor {
namespace {

// A running flight keeps a raw pointer to its Data, so an entry may leave floatingCloudLink only
// once the flights are stopped. The tween callbacks hold flights weakly; activeClouds keeps a
// flight alive when the caller drops the result.
struct CloudState {
  std::unordered_map<std::int32_t, std::unique_ptr<FloatingCloud::Data>> floatingCloudLink;
  std::vector<std::shared_ptr<FloatingCloud::Animation>> activeClouds;
};

CloudState& Clouds() {
  static CloudState state;
  return state;
}

// A uniform point of the disc of radius `radius`.
glm::vec2 InsideDisc(float radius) {
  const float angle = engine::Random::Range(0.0f, glm::two_pi<float>());
  // The square root evens out the density: a quarter of the disc's area lies within half its
  // radius, and a Value of 0.25 gives exactly radius * 0.5. Without it the points would crowd
  // around the centre.
  const float distance = radius * std::sqrt(engine::Random::Value());
  return {std::cos(angle) * distance, std::sin(angle) * distance};
}

// An inactive 100 x 100 image of `picture`, for a cloud's pool to copy.
engine::GameObject& PlainIcon(const std::string& name, const std::shared_ptr<const engine::Picture>& picture) {
  engine::RectTransform& rect = engine::RectTransform::Create("Floating Cloud Icon " + name);
  rect.SetSizeDelta(glm::vec2(FloatingCloud::ELEMENT_SIZE));
  auto& image = rect.GetGameObject().AddComponent<engine::Image>();
  image.shape = engine::Image::Shape::Picture;
  image.picture = picture;
  image.raycastTarget = false;
  rect.GetGameObject().SetActive(false);
  return rect.GetGameObject();
}

// Back to the pool: out from under the fake target (which is destroyed with
// its children), and inactive.
void GiveBack(engine::GameObject& element) {
  element.GetTransform().SetParent(PoolManager::DefaultContainer(), false);
  element.SetActive(false);
}

void SetAlpha(engine::GameObject& element, float alpha) {
  if (auto* graphic = element.GetComponent<engine::Graphic>()) graphic->color.a = alpha;
}

}  // namespace

void FloatingCloud::Init() {
  // The settings come first, so an entry there that bears a currency's name wins and the
  // currency's own cloud is refused as a duplicate.
  for (const FloatingCloudSettings& settings : floatingCloudCases) RegisterCase(settings);
  std::vector<Currency>* currencies = CurrenciesController::Currencies();
  if (currencies == nullptr) return;
  for (const Currency& currency : *currencies) {
    const FloatingCloudCase& cloud = currency.FloatingCloud();
    if (!cloud.addToCloud) continue;
    FloatingCloudSettings settings;
    settings.name = CurrencyTypeName(currency.GetCurrencyType());
    settings.elementTemplate = cloud.specialTemplate;
    settings.sprite = currency.Icon();
    settings.SetAudio(cloud.appearAudioClip, cloud.collectAudioClip).SetRadius(FloatingCloudSettings::DEFAULT_RADIUS);
    RegisterCase(settings);
  }
}

void FloatingCloud::RegisterCase(const FloatingCloudSettings& settings) {
  auto data = std::make_unique<Data>();
  data->name = settings.name;
  data->appearAudioClip = settings.appearAudioClip;
  data->collectAudioClip = settings.collectAudioClip;
  data->cloudRadius = settings.cloudRadius;
  data->elementTemplate = settings.elementTemplate;
  if (IsRegistered(settings.name)) {
    engine::Log::Error("Cloud " + settings.name + " already registered!");
    return;
  }
  if (data->elementTemplate.Get() == nullptr) {
    engine::GameObject& icon = PlainIcon(settings.name, settings.sprite);
    data->elementTemplate = &icon;
    // Remembered apart from elementTemplate, so that Clear destroys the icons made here and leaves
    // a caller's template alone.
    data->madeTemplate = &icon;
  }
  RegisterCase(std::move(data));
}

void FloatingCloud::RegisterCase(std::unique_ptr<Data> data) {
  const std::int32_t hash = NameHash(data->name);
  if (Clouds().floatingCloudLink.contains(hash)) {
    engine::Log::Error("Cloud " + data->name + " already registered!");
    // Data refers to the icon only weakly, so the icon of a refused cloud has to be destroyed by
    // hand.
    if (engine::GameObject* made = data->madeTemplate.Get()) engine::GameObject::Destroy(made);
    return;
  }
  data->pool = std::make_unique<Pool>(data->elementTemplate.Get(), POOL_PREFIX + data->name);
  Clouds().floatingCloudLink.emplace(hash, std::move(data));
}

std::shared_ptr<const FloatingCloud::Animation> FloatingCloud::SpawnCurrency(const std::string& key,
                                                                             engine::RectTransform& from,
                                                                             engine::RectTransform& to,
                                                                             int elementsAmount, const std::string& text,
                                                                             SimpleCallback onCurrencyHittedTarget) {
  return SpawnCurrency(NameHash(key), from, to, elementsAmount, text, std::move(onCurrencyHittedTarget));
}

std::shared_ptr<const FloatingCloud::Animation> FloatingCloud::SpawnCurrency(std::int32_t hash,
                                                                             engine::RectTransform& from,
                                                                             engine::RectTransform& to,
                                                                             int elementsAmount,
                                                                             const std::string& /*text*/,
                                                                             SimpleCallback onCurrencyHittedTarget) {
  const auto found = Clouds().floatingCloudLink.find(hash);
  if (found == Clouds().floatingCloudLink.end()) {
    engine::Log::Error(engine::Format("Cloud with hash {0} isn't registered!", hash));
    return nullptr;
  }
  Data& cloud = *found->second;
  auto animation = std::make_shared<Animation>();
  animation->cloud = &cloud;
  animation->target = &to;
  animation->onHit = std::move(onCurrencyHittedTarget);
  animation->amount = std::max(elementsAmount, 0);

  // The icons fly inside a twin of the target, so the target's own punch
  // does not carry them.
  engine::RectTransform& fake = engine::RectTransform::Create("Fake Target", to.ParentRect());
  fake.SetAnchorMin(to.AnchorMin());
  fake.SetAnchorMax(to.AnchorMax());
  fake.SetPivot(to.Pivot());
  fake.SetAnchoredPosition(to.AnchoredPosition());
  fake.SetSizeDelta(to.SizeDelta());
  fake.GetTransform().SetLocalRotation(to.GetTransform().LocalRotation());
  fake.GetTransform().SetLocalScale(to.GetTransform().LocalScale());
  animation->fakeTarget = &fake.GetGameObject();

  // Canvas units from the target's centre (where the icons land) to the start's centre.
  const glm::vec2 start = from.GetRect().Center() - to.GetRect().Center();
  if (!cloud.appearAudioClip.empty()) {
    AudioController::PlaySound(AudioController::AudioClips().Find(cloud.appearAudioClip), 1.0f, 1.0f);
  }

  animation->cases = Tween::BeginTweenCaseCollection();
  for (int i = 0; i < animation->amount; ++i) {
    engine::GameObject* element = cloud.pool ? cloud.pool->GetPooledObject() : nullptr;
    // An icon the pool does not deliver is left out of `elements`, and the flight ends by the size
    // of that list: with 5 asked for and 4 delivered, the fourth arrival finishes it.
    if (element == nullptr) continue;
    animation->elements.emplace_back(element);
    engine::RectTransform& rect = engine::RectTransform::Of(*element);
    element->GetTransform().SetParent(&fake.GetTransform(), false);
    // With anchors and pivot in the middle, anchored position (0, 0) is the twin's centre and
    // `start` is an offset from it: a start centred at (300, 100) and a target at (900, 500) give
    // (-600, -400).
    rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect.SetPivot(glm::vec2(0.5f));
    rect.SetAnchoredPosition(start);
    // A reused icon still has the GATHER_SCALE of its last flight, so the transform is reset here.
    // The alpha goes to 0 before SetActive so that the icon does not show at full strength ahead
    // of the fade.
    element->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    element->GetTransform().SetLocalScale(glm::vec3(1.0f));
    SetAlpha(*element, 0.0f);
    element->SetActive(true);

    if (auto* graphic = element->GetComponent<engine::Graphic>()) DOFade(*graphic, 1.0f, FADE_TIME, 0.0f, true);
    // Each icon gets its own duration, which spreads the arrivals: with the gathering's 0.1 s
    // delay and 0.5 s flight, an icon lands about 1.2 to 1.4 s after the spawn.
    const float scatterTime = engine::Random::Range(SCATTER_MIN_TIME, SCATTER_MAX_TIME);
    // Both pointers are weak: the flight owns its tween collection, so a strong one in a callback
    // could keep the two alive together, and the icon may be destroyed before the callback runs.
    std::weak_ptr<Animation> weak = animation;
    engine::Weak<engine::GameObject> flying(element);
    // The gathering starts from where the scatter ends, so it is made then.
    DOAnchoredPosition(rect, start + InsideDisc(cloud.cloudRadius), scatterTime, 0.0f, true)
        ->SetEasing(Ease::Type::CubicOut)
        ->OnComplete([weak, flying] {
          const std::shared_ptr<Animation> running = weak.lock();
          engine::GameObject* icon = flying.Get();
          if (running && icon != nullptr) Gather(running, *icon);
        });
  }
  Tween::EndTweenCaseCollection();
  // Must precede the Finish below, which removes the flight from this list. Without icons there is
  // no arrival to call Finish, so a count of 0 or less ends here at once and the twin is
  // destroyed.
  Clouds().activeClouds.push_back(animation);
  if (animation->elements.empty()) Finish(*animation);
  return animation;
}

// Runs after SpawnCurrency has closed the tween collection, so both tweens are added to `cases` by
// hand for Unload to kill. They share delay and duration and so end together; only the move
// reports the arrival, which counts each icon once.
void FloatingCloud::Gather(const std::shared_ptr<Animation>& animation, engine::GameObject& element) {
  engine::RectTransform& rect = engine::RectTransform::Of(element);
  animation->cases->AddTween(
      DOScale(element.GetTransform(), GATHER_SCALE, GATHER_TIME, GATHER_DELAY, true)->SetEasing(Ease::Type::ExpoIn));
  std::weak_ptr<Animation> weak = animation;
  engine::Weak<engine::GameObject> flying(&element);
  animation->cases->AddTween(DOAnchoredPosition(rect, glm::vec2(0.0f), GATHER_TIME, GATHER_DELAY, true)
                                 ->SetEasing(Ease::Type::SineIn)
                                 ->OnComplete([weak, flying] {
                                   const std::shared_ptr<Animation> running = weak.lock();
                                   engine::GameObject* icon = flying.Get();
                                   if (running && icon != nullptr) OnArrived(running, *icon);
                                 }));
}

void FloatingCloud::OnArrived(const std::shared_ptr<Animation>& animation, engine::GameObject& element) {
  ++animation->arrived;
  if (animation->arrived == 1) animation->onHit.Invoke();
  // Rises by a hundredth per icon: 0.9 for the first, 0.91 for the second, 1.0 for the eleventh.
  animation->lastPitch = FIRST_PITCH + PITCH_STEP * static_cast<float>(animation->arrived - 1);
  if (!animation->cloud->collectAudioClip.empty()) {
    AudioController::PlaySound(AudioController::AudioClips().Find(animation->cloud->collectAudioClip), 1.0f,
                               animation->lastPitch);
  }
  if (engine::RectTransform* target = animation->target.Get()) {
    // A punch that is running goes on from the scale it has reached.
    TweenExtensions::KillActive(animation->punch);
    animation->punch = DOPushScale(target->GetTransform(), PUNCH_SCALE, 1.0f, PUNCH_UP_TIME, PUNCH_DOWN_TIME,
                                   Ease::Type::Linear, Ease::Type::Linear, 0.0f, true);
  }
  // Has to come before Finish: the icon is still a child of the twin and would be destroyed with
  // it.
  GiveBack(element);
  if (animation->arrived >= static_cast<int>(animation->elements.size())) Finish(*animation);
}

// The caller must hold its own shared pointer to the flight: the erase drops the list's one, and
// `animation` is still read afterwards.
void FloatingCloud::Finish(Animation& animation) {
  std::erase_if(Clouds().activeClouds, [&](const auto& running) { return running.get() == &animation; });
  if (engine::GameObject* fake = animation.fakeTarget.Get()) engine::GameObject::Destroy(fake);
}

void FloatingCloud::Unload() {
  std::vector<std::shared_ptr<Animation>> running;
  running.swap(Clouds().activeClouds);
  for (const std::shared_ptr<Animation>& animation : running) {
    if (animation->cases) animation->cases->Kill();
    TweenExtensions::KillActive(animation->punch);
    for (const engine::Weak<engine::GameObject>& element : animation->elements) {
      // Icons that have arrived are inactive and are skipped. One reused by a later flight stands
      // in both lists; the first return deactivates it, so the second flight passes over it.
      if (engine::GameObject* icon = element.Get(); icon != nullptr && icon->ActiveSelf()) GiveBack(*icon);
    }
    if (engine::GameObject* fake = animation->fakeTarget.Get()) engine::GameObject::Destroy(fake);
  }
}

void FloatingCloud::Clear() {
  // Comes first, while the Data the flights point to and the pools that own their icons still
  // exist.
  Unload();
  for (auto& [hash, data] : Clouds().floatingCloudLink) {
    if (data->pool) PoolManager::DestroyPool(data->pool.get());
    data->pool.reset();
    if (engine::GameObject* made = data->madeTemplate.Get()) engine::GameObject::Destroy(made);
  }
  Clouds().floatingCloudLink.clear();
}

bool FloatingCloud::IsRegistered(const std::string& name) { return Clouds().floatingCloudLink.contains(NameHash(name)); }

int FloatingCloud::ActiveCloudsCount() { return static_cast<int>(Clouds().activeClouds.size()); }

}  // namespace Brakmor
