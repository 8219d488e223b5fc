/*
 * Loads the car catalogue from JSON files in the content folder and answers look-ups by name. Four
 * loaders fill one CarCatalogue in turn, and the later ones turn names into pointers to assets
 * that the earlier ones stored. Bad content is refused through Fail on the node at fault, and the
 * code after such a check relies on control not coming back. Loading is separate from installing:
 * SetCurrent decides which catalogue Current hands out.
 */
#include "game/data/car_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "game/data/content_reader.h"

namespace td {

namespace {

// Returns the first match in list order, or nullptr. The pointer is to the asset itself and not to
// its slot in the list, so it stays valid when the vector grows.
template <class T>
const T* FindByName(const std::vector<std::unique_ptr<T>>& list, const std::string& name) {
  for (auto& item : list)
    if (item->name == name) return item.get();
  return nullptr;
}

// A name that must not repeat within one list of assets.
void RequireUnique(std::set<std::string>& seen, const ContentNode& node, const std::string& name) {
  // insert both tests and records the name, so the caller needs only one set for each list.
  if (!seen.insert(name).second) node.Fail("duplicate name \"" + name + "\"");
}

void RequireAtLeast(const ContentNode& parent, std::string_view key, float value, float minimum) {
  if (value < minimum) parent.At(key).Fail("must be at least " + std::to_string(minimum));
}

glm::vec2 ReadPoint2(const ContentNode& n) {
  auto xy = n.AsItems();
  if (xy.size() != 2) n.Fail("expected a point [x, y]");
  return {xy[0].AsFloat(), xy[1].AsFloat()};
}

glm::vec3 ReadPoint3(const ContentNode& n) {
  auto xyz = n.AsItems();
  if (xyz.size() != 3) n.Fail("expected a point [x, y, z]");
  return {xyz[0].AsFloat(), xyz[1].AsFloat(), xyz[2].AsFloat()};
}

std::vector<glm::vec2> ReadPolygon(const ContentNode& parent, std::string_view key) {
  std::vector<glm::vec2> points;
  for (const ContentNode& p : parent.Items(key)) points.push_back(ReadPoint2(p));
  // ReadModel indexes points 0 and 1 of the profile with no size check of its own and depends on
  // this minimum.
  if (points.size() < 3) parent.At(key).Fail("a polygon needs at least 3 points");
  return points;
}

// ---- Stats ----

void LoadStats(CarCatalogue& c, const std::string& dir) {
  const ContentNode root = ReadContentFile(dir, "stats/stats.json");
  root.ExpectOnly({"stats", "race"});
  std::set<std::string> names;
  for (const ContentNode& s : root.Items("stats")) {
    s.ExpectOnly({"name", "kind"});
    const std::string name = s.String("name");
    RequireUnique(names, s.At("name"), name);
    auto stat = CarBaseStatType::Create(s.String("kind"));
    if (!stat) s.At("kind").Fail("unknown stat kind (PowerStat, GripStat, GearStat or WeightStat)");
    stat->name = name;
    c.stats.push_back(std::move(stat));
  }
  const ContentNode race = root.At("race");
  race.ExpectOnly({"power", "acceleration", "grip", "gear", "nitro"});
  // Searches c.stats, so it can only run after the loop above has filled that list. Two roles may
  // name the same stat.
  auto statOf = [&](std::string_view key) {
    const CarBaseStatType* stat = c.FindStat(race.String(key));
    if (!stat) race.At(key).Fail("unknown stat \"" + race.String(key) + "\"");
    return stat;
  };
  // The order must match the fields of RaceStatTypes. All five have the same type, so a swapped
  // pair would compile and quietly mix up the roles.
  c.raceStats = {statOf("power"), statOf("acceleration"), statOf("grip"), statOf("gear"), statOf("nitro")};
}

// ---- Parts ----

void LoadParts(CarCatalogue& c, const std::string& dir) {
  const ContentNode root = ReadContentFile(dir, "parts/parts.json");
  root.ExpectOnly({"parts"});
  std::set<std::string> names;
  for (const ContentNode& p : root.Items("parts")) {
    p.ExpectOnly({"name", "icon", "upgradeAudioKey", "maxUpgradeLevel", "isUnlockedByDefault", "affectedStats"});
    auto part = std::make_unique<CarUpgradablePart>();
    part->name = p.String("name");
    RequireUnique(names, p.At("name"), part->name);
    part->icon = p.String("icon", "");
    part->upgradeAudioKey = p.String("upgradeAudioKey", "");
    part->maxUpgradeLevel = p.Int("maxUpgradeLevel", 10);
    // CheckStatRanges casts this level to size_t, where a negative value would turn into a huge
    // one.
    if (part->maxUpgradeLevel < 1) p.At("maxUpgradeLevel").Fail("must be at least 1");
    part->isUnlockedByDefault = p.Bool("isUnlockedByDefault", false);
    if (p.Has("affectedStats"))
      for (const ContentNode& s : p.Items("affectedStats")) {
        const CarBaseStatType* stat = c.FindStat(s.AsString());
        if (!stat) s.Fail("unknown stat \"" + s.AsString() + "\"");
        part->affectedStats.push_back(stat);
      }
    // The plain pointer has to be taken before the move below empties part. File order becomes the
    // global part order, and so the order of the upgrade records in a new car that uses this list.
    c.upgradableParts.push_back(part.get());
    c.parts.push_back(std::move(part));
  }
  if (c.parts.empty()) root.At("parts").Fail("the game needs at least one upgradable part");
}

// ---- Paints ----

void LoadPaints(CarCatalogue& c, const std::string& dir) {
  const ContentNode root = ReadContentFile(dir, "paints/paints.json");
  root.ExpectOnly({"paints"});
  std::set<std::string> names;
  for (const ContentNode& p : root.Items("paints")) {
    p.ExpectOnly({"name", "paintType", "color", "metallic", "smoothness", "clearCoat", "cashPrice",
                  "premiumPrice", "onSale"});
    const std::string name = p.String("name");
    RequireUnique(names, p.At("name"), name);
    auto type = ParsePaintType(p.String("paintType"));
    if (!type) p.At("paintType").Fail("unknown paint type (Solid, Pearl, Metallic or Matte)");
    auto color = ParseHexColor(p.String("color"));
    if (!color) p.At("color").Fail("expected a colour as \"#RRGGBB\"");
    // An absent key is passed on as nullopt and not as 0, so PaintMaterial::Create can tell the
    // two apart. A value that is present must lie from 0 to 1, both ends included.
    auto optional = [&](std::string_view key) -> std::optional<float> {
      if (!p.Has(key)) return std::nullopt;
      const float v = p.Float(key);
      if (v < 0 || v > 1) p.At(key).Fail("must be between 0 and 1");
      return v;
    };
    PaintMaterialPtr material = PaintMaterial::Create(name, *type, *color, optional("metallic"),
                                                      optional("smoothness"), optional("clearCoat"));
    // Each paint becomes a material whether it is on sale or not, so a car's initial paint may be
    // one that cannot be bought.
    c.availableCarPaints.push_back(material);
    // Prices are read and checked only for paints on sale, which is the default. Item and material
    // carry the same name, so one key finds both.
    if (p.Bool("onSale", true)) {
      auto item = std::make_unique<CarPaintItem>();
      item->name = name;
      item->material = material;
      item->paintType = *type;
      item->cashPrice = p.Int("cashPrice", 0);
      item->premiumPrice = p.Int("premiumPrice", 0);
      if (item->cashPrice < 0) p.At("cashPrice").Fail("a price cannot be negative");
      if (item->premiumPrice < 0) p.At("premiumPrice").Fail("a price cannot be negative");
      c.carPaintItems.push_back(std::move(item));
    }
  }
  if (c.availableCarPaints.empty()) root.At("paints").Fail("the game needs at least one paint");
}

// ---- Cars ----

// The largest value a stat may reach at any level. The race model reads stats only up to 1000;
// the bound keeps every stat and the score (their sum) far inside an int.
constexpr int64_t kMostStat = 1000000;

// Every stat of the catalogue, at every reachable level of every part, lies between 1 and
// kMostStat, so that no sum over it can overflow and no car races with a stat of nothing.
void CheckStatRanges(const ContentNode& root, const CarCatalogue& c, const CarAsset& car) {
  // The car needs a base value for each catalogue stat. LoadCar has already refused repeats, so a
  // car that passes has exactly one per stat.
  for (const auto& stat : c.stats) {
    const BaseStatsValue* base = nullptr;
    for (const BaseStatsValue& v : car.baseStats)
      if (v.statType == stat.get()) base = &v;
    if (!base) root.At("baseStats").Fail("has no value for the stat \"" + stat->name + "\"");
    // 64-bit sums keep extreme increments from overflowing before the limits are tested.
    int64_t lowest = base->baseValue, highest = base->baseValue;
    // The lowest and highest points of the tables are added as if each table moved on its own.
    // That still gives outer bounds when two tables share a part.
    for (size_t t = 0; t < car.upgradeTables.size(); ++t) {
      const UpgradeTable& table = car.upgradeTables[t];
      if (table.affects != stat.get()) continue;
      // Levels run from 0 to the part's highest; every prefix of the increments is reachable.
      int64_t sum = 0, low = 0, high = 0;
      const size_t reachable = std::min(table.increments.size(), static_cast<size_t>(table.upgradablePart->maxUpgradeLevel));
      // low and high start at 0, which stands for level 0. Increments 5, -8, 4 give running sums
      // 5, -3, 1, so low is -3 and high is 5, and a base of 100 ranges from 97 to 105. The final
      // sum alone would hide the dip.
      for (size_t i = 0; i < reachable; ++i) {
        sum += table.increments[i];
        low = std::min(low, sum);
        high = std::max(high, sum);
      }
      lowest += low;
      highest += high;
    }
    if (lowest < 1)
      root.At("upgradeTables").Fail("the stat \"" + stat->name + "\" falls to " + std::to_string(lowest) +
                                     " at some levels; it must stay at least 1");
    if (highest > kMostStat)
      root.At("upgradeTables").Fail("the stat \"" + stat->name + "\" rises to " + std::to_string(highest) +
                                     " at some levels; it must stay at most " + std::to_string(kMostStat));
  }
}

CarModelDescription ReadModel(const ContentNode& m) {
  m.ExpectOnly({"profile", "windows", "width", "roofWidth", "bevel", "wheelRadius", "wheelWidth", "frontAxle",
                "rearAxle", "track", "spoiler", "nitroPositions", "glassSegments", "stripe"});
  CarModelDescription d;
  d.profile = ReadPolygon(m, "profile");
  if (m.Has("windows")) d.windows = ReadPolygon(m, "windows");
  d.width = m.Float("width");
  d.roofWidth = m.Float("roofWidth", d.width * 0.75f);
  d.bevel = m.Float("bevel", d.bevel);
  d.wheelRadius = m.Float("wheelRadius");
  d.wheelWidth = m.Float("wheelWidth", d.wheelWidth);
  d.frontAxle = m.Float("frontAxle");
  d.rearAxle = m.Float("rearAxle");
  // Must follow the reading of width and wheelWidth. The default puts the outer tyre faces level
  // with the sills: width 1.8 and wheel 0.24 give a track of 1.56, and 0.78 + 0.12 is half the
  // width.
  d.track = m.Float("track", d.width - d.wheelWidth);
  RequireAtLeast(m, "width", d.width, 0.5f);
  RequireAtLeast(m, "wheelRadius", d.wheelRadius, 0.1f);
  // Equal axles fail too. The arch check below picks the key to blame by comparing axle values,
  // which works because they differ.
  if (d.frontAxle <= d.rearAxle) m.At("frontAxle").Fail("the front axle must lie ahead of the rear axle");
  if (m.Has("spoiler")) {
    const ContentNode s = m.At("spoiler");
    s.ExpectOnly({"x", "height", "chord"});
    d.spoiler = CarModelDescription::Spoiler{s.Float("x"), s.Float("height"), s.Float("chord", 0.3f)};
  }
  for (const ContentNode& n : m.Items("nitroPositions")) d.nitroPositions.push_back(ReadPoint3(n));
  // The wheel check below takes points 0 and 1 as the rear and front ends of the sill, so their x
  // must increase. Their heights may differ by up to 1 mm.
  if (d.profile[1].x <= d.profile[0].x || std::abs(d.profile[1].y - d.profile[0].y) > 1e-3f)
    m.At("profile").Fail("must start with the sill line, a level segment from the rear to the front");
  // With axles at -1.3 and 1.3 and a radius of 0.33, the sill has to start behind -1.63 and end
  // beyond 1.63.
  if (d.rearAxle - d.wheelRadius <= d.profile[0].x || d.frontAxle + d.wheelRadius >= d.profile[1].x)
    m.At("frontAxle").Fail("the wheels must lie within the sill line");
  for (float axle : {d.rearAxle, d.frontAxle})
    if (ArchClearance(d, axle) < 0.05f)
      m.At(axle == d.rearAxle ? "rearAxle" : "frontAxle")
          .Fail("the wheel arch there breaks through the top of the body; raise the profile over it");
  if (m.Has("glassSegments"))
    for (const ContentNode& g : m.Items("glassSegments")) {
      const int i = g.AsInt();
      // A closed outline has as many segments as points, so the last index is valid and names the
      // segment back to point 0.
      if (i < 0 || i >= static_cast<int>(d.profile.size())) g.Fail("no such segment of the profile");
      d.glassSegments.push_back(i);
    }
  if (m.Has("stripe")) {
    const ContentNode s = m.At("stripe");
    s.ExpectOnly({"bottom", "top", "color"});
    auto color = ParseHexColor(s.String("color"));
    if (!color) s.At("color").Fail("expected a colour as \"#RRGGBB\"");
    d.stripe = CarModelDescription::Stripe{s.Float("bottom"), s.Float("top"), *color};
    if (d.stripe->top <= d.stripe->bottom) s.At("top").Fail("must lie above bottom");
  }
  return d;
}

// Builds one car from its file and stores it only after the checks have passed. Stats, parts,
// paints and car classes must be loaded before, since their names are resolved here. The caller
// passes the same carNames for each file, so a name cannot repeat across files.
void LoadCar(CarCatalogue& c, const ContentNode& root, std::set<std::string>& carNames) {
  root.ExpectOnly({"carName", "carType", "player", "price", "priceInGems", "baseUpgradePrice", "initialCarPaint",
                   "engine", "baseStats", "upgradeTables", "model"});
  const bool player = root.Bool("player", true);
  std::unique_ptr<CarAsset> car;
  if (player) {
    auto p = std::make_unique<PlayerCarAsset>();
    p->price = root.Int("price");
    p->priceInGems = root.Int("priceInGems");
    p->baseUpgradePrice = root.Int("baseUpgradePrice");
    for (std::string_view key : {"price", "priceInGems", "baseUpgradePrice"})
      if (root.Int(key) < 0) root.At(key).Fail("a price cannot be negative");
    car = std::move(p);
  } else {
    // Prices on a non-player car are refused and not ignored, so a wrong player flag shows up at
    // load.
    for (std::string_view key : {"price", "priceInGems", "baseUpgradePrice"})
      if (root.Has(key)) root.At(key).Fail("only a player car has prices");
    car = std::make_unique<CarAsset>();
  }
  car->carName = root.String("carName");
  RequireUnique(carNames, root.At("carName"), car->carName);
  car->carType = c.FindCarType(root.String("carType"));
  if (!car->carType) root.At("carType").Fail("unknown car class \"" + root.String("carType") + "\"");
  car->initialCarPaint = c.FindPaint(root.String("initialCarPaint"));
  if (!car->initialCarPaint) root.At("initialCarPaint").Fail("unknown paint \"" + root.String("initialCarPaint") + "\"");

  if (root.Has("engine")) {
    const ContentNode e = root.At("engine");
    e.ExpectOnly({"cylinders", "pitch", "roughness", "growl", "exhaustResonance", "intakeNoise", "gain"});
    EngineSoundSettings s;
    s.cylinders = e.Int("cylinders");
    if (s.cylinders < 1 || s.cylinders > 16) e.At("cylinders").Fail("must be between 1 and 16");
    // value goes in as the default and comes out as the result, so an omitted key keeps the
    // setting from EngineSoundSettings. Zero is refused here but accepted by unit below.
    auto positive = [&](std::string_view key, float& value) {
      value = e.Float(key, value);
      if (value <= 0) e.At(key).Fail("must be above 0");
    };
    auto unit = [&](std::string_view key, float& value) {
      value = e.Float(key, value);
      if (value < 0 || value > 1) e.At(key).Fail("must be between 0 and 1");
    };
    positive("pitch", s.pitch);
    unit("roughness", s.roughness);
    unit("growl", s.growl);
    positive("exhaustResonance", s.exhaustResonance);
    unit("intakeNoise", s.intakeNoise);
    positive("gain", s.gain);
    car->engineSoundTemplate = s;
  }

  // A repeated stat has to be refused because GetScore adds up the base stats entry by entry and
  // would count it twice.
  std::set<const CarBaseStatType*> statsSeen;
  for (const ContentNode& b : root.Items("baseStats")) {
    b.ExpectOnly({"stat", "baseValue"});
    BaseStatsValue v;
    v.statType = c.FindStat(b.String("stat"));
    if (!v.statType) b.At("stat").Fail("unknown stat \"" + b.String("stat") + "\"");
    if (!statsSeen.insert(v.statType).second) b.At("stat").Fail("the car already has this stat");
    v.baseValue = b.Int("baseValue");
    if (v.baseValue < 1 || v.baseValue > kMostStat)
      b.At("baseValue").Fail("must be between 1 and " + std::to_string(kMostStat));
    car->baseStats.push_back(v);
  }

  for (const ContentNode& t : root.Items("upgradeTables")) {
    t.ExpectOnly({"part", "affects", "increments"});
    UpgradeTable table;
    table.upgradablePart = c.FindPart(t.String("part"));
    if (!table.upgradablePart) t.At("part").Fail("unknown part \"" + t.String("part") + "\"");
    table.affects = c.FindStat(t.String("affects"));
    if (!table.affects) t.At("affects").Fail("unknown stat \"" + t.String("affects") + "\"");
    table.increments = t.Ints("increments");
    // A level above the table's length would read past its end; refuse such content up front.
    const int needed = table.upgradablePart->maxUpgradeLevel;
    // Extra increments are allowed but stay out of the range check, which stops at
    // maxUpgradeLevel. With a maximum of 10, a list of 9 fails and one of 12 passes.
    if (static_cast<int>(table.increments.size()) < needed)
      t.At("increments")
          .Fail("has " + std::to_string(table.increments.size()) + " increments, fewer than the maxUpgradeLevel " +
                std::to_string(needed) + " of part \"" + table.upgradablePart->name + "\"");
    car->upgradeTables.push_back(std::move(table));
  }

  CheckStatRanges(root, c, *car);
  car->modelTemplate = ReadModel(root.At("model"));
  // get() has to come before the move, which leaves car null.
  c.availableCars.push_back(car.get());
  c.cars.push_back(std::move(car));
}

void LoadCars(CarCatalogue& c, const std::string& dir) {
  const ContentNode root = ReadContentFile(dir, "cars/catalogue.json");
  root.ExpectOnly({"carTypes", "cars"});
  std::set<std::string> typeNames;
  for (const ContentNode& t : root.Items("carTypes")) {
    t.ExpectOnly({"name", "icon"});
    auto type = std::make_unique<CarType>();
    type->name = t.String("name");
    RequireUnique(typeNames, t.At("name"), type->name);
    type->icon = t.String("icon", "");
    c.carTypes.push_back(std::move(type));
  }
  std::set<std::string> carNames;
  // Each entry is a file name inside cars/, and the order of the entries becomes the catalogue
  // order. The car classes must already be loaded, as LoadCar looks them up.
  for (const ContentNode& file : root.Items("cars")) LoadCar(c, ReadContentFile(dir, "cars/" + file.AsString()), carNames);
  if (c.cars.empty()) root.At("cars").Fail("the game needs at least one car");
}

std::unique_ptr<CarCatalogue>& CurrentSlot() {
  static std::unique_ptr<CarCatalogue> current;
  return current;
}

}  // namespace

const CarBaseStatType* CarCatalogue::FindStat(const std::string& name) const { return FindByName(stats, name); }
const CarUpgradablePart* CarCatalogue::FindPart(const std::string& name) const { return FindByName(parts, name); }
const CarType* CarCatalogue::FindCarType(const std::string& name) const { return FindByName(carTypes, name); }
const CarPaintItem* CarCatalogue::FindPaintItem(const std::string& name) const {
  return FindByName(carPaintItems, name);
}

// Needs its own loop because a car is keyed by carName, while FindByName compares name.
const CarAsset* CarCatalogue::FindCar(const std::string& carName) const {
  for (auto& car : cars)
    if (car->carName == carName) return car.get();
  return nullptr;
}

PaintMaterialPtr CarCatalogue::FindPaint(const std::string& name) const {
  for (auto& paint : availableCarPaints)
    if (paint->name == name) return paint;
  return nullptr;
}

std::unique_ptr<CarCatalogue> CarCatalogue::Load(const std::string& contentDir) {
  auto c = std::make_unique<CarCatalogue>();
  // The order matters: parts and cars look up stats, and cars also look up parts and paints. An
  // exception on the way destroys the half-built catalogue and leaves the current one untouched.
  LoadStats(*c, contentDir);
  LoadParts(*c, contentDir);
  LoadPaints(*c, contentDir);
  LoadCars(*c, contentDir);
  return c;
}

const CarCatalogue& CarCatalogue::Current() {
  // With nothing installed, callers get an empty catalogue whose look-ups return nullptr and whose
  // race stats are null.
  static const CarCatalogue empty;
  return CurrentSlot() ? *CurrentSlot() : empty;
}

bool CarCatalogue::HasCurrent() { return CurrentSlot() != nullptr; }

void CarCatalogue::SetCurrent(std::unique_ptr<CarCatalogue> catalogue) {
  static std::vector<std::unique_ptr<CarCatalogue>> retired;
  // The old catalogue must be moved out first, because the assignment below would destroy it
  // together with assets that others still point to. Passing null makes Current return the empty
  // catalogue again.
  if (CurrentSlot()) retired.push_back(std::move(CurrentSlot()));
  CurrentSlot() = std::move(catalogue);
}

}  // namespace td
