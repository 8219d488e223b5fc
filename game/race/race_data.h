#pragma once
// What is raced: the rival, the length of the strip and the scenery. The race modes derive their
// own records from it (a quick race adds its cash reward, a bet race its stakes...).
namespace td {

class Opponent;

class RaceData {
 public:
  enum class EnviroType : int { CityDay = 0, CityNight = 1, Random = 2 };
  enum class EnviroSide : int { Regular = 0, Inverted = 1, Random = 2 };

  virtual ~RaceData() = default;

  const Opponent* opponent = nullptr;
  // Length code: 250 (1/4 mile), 500 (1/2 mile) or 1000 (1 mile); the finish is placed by the strip
  // rules (strip::FinishZ).
  int raceLength = 250;
  EnviroType enviroType = EnviroType::Random;
  EnviroSide enviroSide = EnviroSide::Random;
};

// The label every mode view shows for a length: up to 250 "1/4 mile", up to 500 "1/2 mile", else
// "1 mile".
const char* RaceLengthLabel(int raceLength);

}  // namespace td
