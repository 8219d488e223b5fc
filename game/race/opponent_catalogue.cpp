/*
 * Reads the rivals from the content directory, checks them and holds the list in which the game
 * finds them by name. Load resolves cars, paints and parts through the given CarCatalogue, which
 * must therefore be filled first, and whose cars and parts must outlive the rivals that point to
 * them. SetCurrent installs a loaded catalogue and Current hands it out. Values that break a rule
 * are reported through Fail on the node concerned.
 */
#include "game/race/opponent_catalogue.h"

#include <set>

#include "game/data/car_catalogue.h"
#include "game/data/content_reader.h"

namespace td {

namespace {

glm::vec4 ColorAt(const ContentNode& parent, std::string_view key, glm::vec4 fallback) {
  // A missing key keeps the fallback, while a key that is present but does not parse is an error.
  if (!parent.Has(key)) return fallback;
  auto c = ParseHexColor(parent.String(key));
  if (!c) parent.At(key).Fail("expected a colour as \"#RRGGBB\"");
  // Relies on Fail not returning, since c holds no value in that case.
  return *c;
}

// A rival slower than this to react would sit at the start line for the whole race.
constexpr float kSlowestReaction = 10;

// The order of the tests lets the last one bound both values: once lo is at least 0 and hi at
// least lo, a ceiling on hi covers lo too. 0.2 to 0.5 passes, equal values pass, and 0.5 to 0.2 is
// reported on the maximum key.
void RequireRange(const ContentNode& o, std::string_view minKey, std::string_view maxKey, float lo, float hi) {
  if (lo < 0) o.At(minKey).Fail("cannot be negative");
  if (hi < lo) o.At(maxKey).Fail("must not be below " + std::string(minKey));
  if (hi > kSlowestReaction) o.At(maxKey).Fail("must be at most " + std::to_string(static_cast<int>(kSlowestReaction)) + " seconds");
}

// Both ends are allowed: 0 and 1 pass.
void RequireChance(const ContentNode& o, std::string_view key, float v) {
  if (v < 0 || v > 1) o.At(key).Fail("a chance lies between 0 and 1");
}

// Holds the installed catalogue in a function-local static, created on first use, so it does not
// depend on the initialisation order of other globals. It is null until SetCurrent fills it.
std::unique_ptr<OpponentCatalogue>& CurrentSlot() {
  static std::unique_ptr<OpponentCatalogue> current;
  return current;
}

}  // namespace

// An exact, case-sensitive search that gives null for an unknown name. The catalogue keeps
// ownership of the result.
const Opponent* OpponentCatalogue::Find(const std::string& opponentName) const {
  for (auto& o : opponents)
    if (o->opponentName == opponentName) return o.get();
  return nullptr;
}

std::unique_ptr<OpponentCatalogue> OpponentCatalogue::Load(const std::string& contentDir, const CarCatalogue& cars) {
  auto catalogue = std::make_unique<OpponentCatalogue>();
  const ContentNode root = ReadContentFile(contentDir, "opponents/opponents.json");
  root.ExpectOnly({"opponents"});
  std::set<std::string> names;
  for (const ContentNode& o : root.Items("opponents")) {
    o.ExpectOnly({"opponentName", "avatar", "carAsset", "paint", "skill", "minimumReactionTime",
                  "maximumReactionTime", "minimumGearChangeReactionTime", "maximumGearChangeReactionTime",
                  "opponentPerfectShiftChance", "opponentRolloverChance", "usesNitro", "upgrades"});
    auto op = std::make_unique<Opponent>();
    op->opponentName = o.String("opponentName");
    // insert reports false for a name already in the set. Names must be unique because Find
    // returns the first match, which would leave a second rival of the same name out of reach.
    if (!names.insert(op->opponentName).second) o.At("opponentName").Fail("duplicate name \"" + op->opponentName + "\"");
    if (o.Has("avatar")) {
      const ContentNode a = o.At("avatar");
      a.ExpectOnly({"skinColor", "hairColor", "backgroundColor", "hairStyle", "accessory"});
      // A reference to the portrait with its default colours, so each colour left out of the
      // content falls back to the default. With no avatar entry the whole default portrait stays.
      OpponentPortrait& p = op->avatar;
      p.skinColor = ColorAt(a, "skinColor", p.skinColor);
      p.hairColor = ColorAt(a, "hairColor", p.hairColor);
      p.backgroundColor = ColorAt(a, "backgroundColor", p.backgroundColor);
      p.hairStyle = a.Int("hairStyle", 0);
      p.accessory = a.Int("accessory", 0);
      // The upper bounds follow the styles and accessories numbered in OpponentPortrait; adding
      // one there means raising the bound here.
      if (p.hairStyle < 0 || p.hairStyle > 5) a.At("hairStyle").Fail("must be between 0 and 5");
      if (p.accessory < 0 || p.accessory > 4) a.At("accessory").Fail("must be between 0 and 4");
    }
    op->carAsset = cars.FindCar(o.String("carAsset"));
    if (!op->carAsset) o.At("carAsset").Fail("unknown car \"" + o.String("carAsset") + "\"");
    op->paint = cars.FindPaint(o.String("paint"));
    if (!op->paint) o.At("paint").Fail("unknown paint \"" + o.String("paint") + "\"");
    op->skill = o.Int("skill", 1);
    if (op->skill < 1 || op->skill > 5) o.At("skill").Fail("must be between 1 and 5");
    op->minimumReactionTime = o.Float("minimumReactionTime");
    op->maximumReactionTime = o.Float("maximumReactionTime");
    RequireRange(o, "minimumReactionTime", "maximumReactionTime", op->minimumReactionTime, op->maximumReactionTime);
    op->minimumGearChangeReactionTime = o.Float("minimumGearChangeReactionTime");
    op->maximumGearChangeReactionTime = o.Float("maximumGearChangeReactionTime");
    RequireRange(o, "minimumGearChangeReactionTime", "maximumGearChangeReactionTime",
                 op->minimumGearChangeReactionTime, op->maximumGearChangeReactionTime);
    op->opponentPerfectShiftChance = o.Float("opponentPerfectShiftChance", 0.5f);
    RequireChance(o, "opponentPerfectShiftChance", op->opponentPerfectShiftChance);
    op->opponentRolloverChance = o.Float("opponentRolloverChance", 0);
    RequireChance(o, "opponentRolloverChance", op->opponentRolloverChance);
    op->usesNitro = o.Bool("usesNitro", true);
    if (o.Has("upgrades"))
      for (const ContentNode& u : o.Items("upgrades")) {
        u.ExpectOnly({"part", "level"});
        Opponent::UpgradeLevelData d;
        d.upgradablePart = cars.FindPart(u.String("part"));
        if (!d.upgradablePart) u.At("part").Fail("unknown part \"" + u.String("part") + "\"");
        d.upgradeLevel = u.Int("level");
        // The limit comes from the part itself, so the part has to be resolved first. With a
        // maxUpgradeLevel of 3, level 3 passes and level 4 is refused.
        if (d.upgradeLevel < 0 || d.upgradeLevel > d.upgradablePart->maxUpgradeLevel)
          u.At("level").Fail("must be between 0 and the part's maxUpgradeLevel " +
                             std::to_string(d.upgradablePart->maxUpgradeLevel));
        op->upgrades.push_back(d);
      }
    // Each rival is held by its own unique_ptr, so its address stays the same when the vector
    // grows or the catalogue changes hands.
    catalogue->opponents.push_back(std::move(op));
  }
  if (catalogue->opponents.empty()) root.At("opponents").Fail("the game needs at least one opponent");
  return catalogue;
}

// Before a catalogue is installed, callers get a shared empty one: the reference is valid and Find
// on it gives null.
const OpponentCatalogue& OpponentCatalogue::Current() {
  static const OpponentCatalogue empty;
  return CurrentSlot() ? *CurrentSlot() : empty;
}

void OpponentCatalogue::SetCurrent(std::unique_ptr<OpponentCatalogue> catalogue) {
  // Race records and modes hold rivals by pointer for the whole run.
  static std::vector<std::unique_ptr<OpponentCatalogue>> retired;
  // Has to come before the assignment, which would otherwise destroy the old catalogue along with
  // its rivals. The retired list grows by one with each replacement and is not emptied during the
  // run.
  if (CurrentSlot()) retired.push_back(std::move(CurrentSlot()));
  CurrentSlot() = std::move(catalogue);
}

}  // namespace td
