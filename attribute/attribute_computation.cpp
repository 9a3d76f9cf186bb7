#include "attribute/attribute_computation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "workbench/numbers.h"

namespace attribute {

namespace {

// The counts of the study, within their ranges.
struct Extent {
  int appraisers, parts, trials;
};

Extent extentOf(const AttributeCounts& c) {
  return {std::clamp(c.appraisers, 1, kMaxAppraisers), std::clamp(c.parts, 1, kMaxParts),
          std::clamp(c.trials, 1, kMaxTrials)};
}

Agreement agreementOf(int matched, int inspected) {
  Agreement a;
  a.matched = matched;
  a.inspected = inspected;
  if (inspected == 0) {
    a.reason = Reason::NoCompletePart;
    return a;
  }
  a.percent = 100.0 * matched / inspected;
  const Interval i = clopperPearson(matched, inspected);
  a.interval = {100.0 * i.low, 100.0 * i.high};
  return a;
}

Agreement missing(Reason reason) {
  Agreement a;
  a.reason = reason;
  return a;
}

Statistic statisticOf(std::optional<double> value, Reason otherwise) {
  if (!value) return {0.0, otherwise};
  return {*value, Reason::None};
}

Statistic meanOfAvailable(const std::vector<Statistic>& values, Reason whenNone) {
  double sum = 0.0;
  int used = 0;
  for (const Statistic& s : values)
    if (s.available()) {
      sum += s.value;
      ++used;
    }
  if (used == 0) {
    for (const Statistic& s : values)
      if (s.reason != Reason::None) return {0.0, s.reason};
    return {0.0, whenNone};
  }
  return {sum / used, Reason::None};
}

// x / n at least limit percent, in whole numbers: 100 x >= limit n.
bool atLeast(const Agreement& a, int limit) { return 100 * a.matched >= limit * a.inspected; }
bool atMost(const Agreement& a, int limit) { return 100 * a.matched <= limit * a.inspected; }

Verdict effectivenessVerdict(const Agreement& a) {
  if (!a.available()) return Verdict::NotAvailable;
  return atLeast(a, 90) ? Verdict::Acceptable : atLeast(a, 80) ? Verdict::Marginal : Verdict::Unacceptable;
}

Verdict rateVerdict(const Agreement& a, int acceptable, int marginal) {
  if (!a.available()) return Verdict::NotAvailable;
  return atMost(a, acceptable) ? Verdict::Acceptable : atMost(a, marginal) ? Verdict::Marginal : Verdict::Unacceptable;
}

// The study's ratings as category numbers, for the parts in the tables.
class CategorisedStudy {
 public:
  CategorisedStudy(const AttributeStudy& study, AttributeResults& r) : e_(extentOf(study.counts)) {
    const AttributeRatings& ratings = *study.ratings;
    for (int p = 1; p <= e_.parts; ++p) {
      bool complete = !study.knownStandard || !trimmedRating(ratings.standard(p)).empty();
      for (int a = 1; a <= e_.appraisers; ++a)
        for (int t = 1; t <= e_.trials; ++t)
          if (trimmedRating(ratings.rating(p, a, t)).empty()) complete = false;
      if (complete)
        parts_.push_back(p);
      else
        ++r.blankParts;
    }
    r.parts = static_cast<int>(parts_.size());
    if (parts_.empty()) {
      r.studyReason = Reason::NoCompletePart;
      return;
    }
    // Every rating taken as its label; an ordinal scale in the order of the
    // whole numbers, any other in the order of the texts.
    std::map<std::string, double> labels;
    const auto take = [&](const std::string& text) {
      if (study.scale == RatingScale::Ordinal && !ratingTaken(text, RatingScale::Ordinal)) {
        r.studyReason = Reason::NotWholeNumber;
        return;
      }
      const std::string label = categoryLabel(text, study.scale);
      labels.emplace(label, study.scale == RatingScale::Ordinal ? workbench::valueOf(label) : 0.0);
    };
    for (int p : parts_) {
      if (study.knownStandard) take(ratings.standard(p));
      for (int a = 1; a <= e_.appraisers; ++a)
        for (int t = 1; t <= e_.trials; ++t) take(ratings.rating(p, a, t));
    }
    if (r.studyReason != Reason::None) return;
    if (static_cast<int>(labels.size()) > kMaxCategories) {
      r.studyReason = Reason::TooManyRatings;
      return;
    }
    std::vector<std::pair<std::string, double>> ordered(labels.begin(), labels.end());
    if (study.scale == RatingScale::Ordinal)
      std::sort(ordered.begin(), ordered.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
    for (const auto& [label, value] : ordered) {
      r.categories.push_back(label);
      values_.push_back(value);
    }
    categories_ = static_cast<int>(r.categories.size());
    const auto number = [&](const std::string& text) {
      const std::string label = categoryLabel(text, study.scale);
      return static_cast<int>(std::find(r.categories.begin(), r.categories.end(), label) - r.categories.begin());
    };
    for (int p : parts_) {
      PartCategories c;
      if (study.knownStandard) c.standard = number(ratings.standard(p));
      for (int a = 1; a <= e_.appraisers; ++a)
        for (int t = 1; t <= e_.trials; ++t) c.rating[a][t] = number(ratings.rating(p, a, t));
      rated_.push_back(c);
    }
  }

  const Extent& extent() const { return e_; }
  int parts() const { return static_cast<int>(rated_.size()); }
  int categories() const { return categories_; }
  int rating(int i, int a, int t) const { return rated_[static_cast<std::size_t>(i)].rating[a][t]; }
  int standard(int i) const { return rated_[static_cast<std::size_t>(i)].standard; }
  double value(int category) const { return values_[static_cast<std::size_t>(category)]; }
  CrossTable emptyTable() const {
    return CrossTable(static_cast<std::size_t>(categories_), std::vector<int>(static_cast<std::size_t>(categories_), 0));
  }

 private:
  struct PartCategories {
    int standard = 0;
    int rating[kMaxAppraisers + 1][kMaxTrials + 1] = {};
  };
  Extent e_;
  std::vector<int> parts_;
  std::vector<PartCategories> rated_;
  std::vector<double> values_;
  int categories_ = 0;
};

class Computation {
 public:
  Computation(const AttributeStudy& study, AttributeResults& r) : study_(study), r_(r), s_(study, r) {}

  void run() {
    const Extent& e = s_.extent();
    r_.appraisers.resize(static_cast<std::size_t>(e.appraisers));
    for (int a = 1; a <= e.appraisers; ++a)
      for (int b = a + 1; b <= e.appraisers; ++b) r_.pairs.push_back({a, b, {}, {}, {}});
    if (r_.studyReason != Reason::None) {
      notAvailable(r_.studyReason);
      return;
    }
    for (int a = 1; a <= e.appraisers; ++a) appraiser(a, r_.appraisers[static_cast<std::size_t>(a - 1)]);
    for (PairResults& pair : r_.pairs) pairOf(pair);
    betweenAppraisers();
    allVsStandard();
    binaryFigures();
    verdict();
    extremes();
  }

 private:
  bool ordinal() const { return study_.scale == RatingScale::Ordinal; }

  void notAvailable(Reason why) {
    for (AppraiserResults& a : r_.appraisers) {
      for (Agreement* g : {&a.within, &a.vsStandard, &a.effectiveness, &a.missRate, &a.falseAlarmRate}) *g = missing(why);
      for (Statistic* s : {&a.fleissWithin, &a.fleissVsStandard, &a.cohenVsStandard, &a.kendallWithin, &a.tauVsStandard})
        s->reason = why;
      for (Statistic& s : a.fleissVsStandardByTrial) s.reason = why;
    }
    for (PairResults& p : r_.pairs) p.cohen.reason = p.tauB.reason = why;
    r_.between = r_.allVsStandard = missing(why);
    for (Statistic* s : {&r_.fleissBetween, &r_.fleissAllVsStandard, &r_.cohenAllVsStandard, &r_.kendallBetween})
      s->reason = why;
    r_.verdictReason = why;
  }

  // The counts of the categories of one part over the given raters.
  std::vector<int> categoryCounts(std::initializer_list<int> categories) const {
    std::vector<int> counts(static_cast<std::size_t>(s_.categories()), 0);
    for (int c : categories) ++counts[static_cast<std::size_t>(c)];
    return counts;
  }

  void appraiser(int a, AppraiserResults& out) {
    const Extent& e = s_.extent();
    const int n = s_.parts();
    // Agreement within and against the standard.
    int within = 0, vsStandard = 0;
    std::vector<std::vector<int>> withinCounts;
    std::vector<std::vector<double>> trialValues(static_cast<std::size_t>(e.trials));
    for (int i = 0; i < n; ++i) {
      bool agree = true, onStandard = study_.knownStandard;
      std::vector<int> counts(static_cast<std::size_t>(s_.categories()), 0);
      for (int t = 1; t <= e.trials; ++t) {
        const int c = s_.rating(i, a, t);
        ++counts[static_cast<std::size_t>(c)];
        if (c != s_.rating(i, a, 1)) agree = false;
        if (study_.knownStandard && c != s_.standard(i)) onStandard = false;
        trialValues[static_cast<std::size_t>(t - 1)].push_back(s_.value(c));
      }
      within += agree;
      vsStandard += onStandard;
      withinCounts.push_back(std::move(counts));
    }
    if (e.trials < 2) {
      out.within = missing(Reason::OneTrial);
      out.fleissWithin.reason = out.kendallWithin.reason = Reason::OneTrial;
    } else {
      out.within = agreementOf(within, n);
      out.fleissWithin = statisticOf(fleissKappa(withinCounts), Reason::OneCategory);
      out.kendallWithin = kendall(trialValues);
    }

    out.crossVsStandard = s_.emptyTable();
    if (!study_.knownStandard) {
      out.vsStandard = missing(Reason::NoStandard);
      for (Statistic* s : {&out.fleissVsStandard, &out.cohenVsStandard, &out.tauVsStandard}) s->reason = Reason::NoStandard;
      for (Statistic& s : out.fleissVsStandardByTrial) s.reason = Reason::NoStandard;
      return;
    }
    out.vsStandard = agreementOf(vsStandard, n);
    std::vector<Statistic> byTrial;
    for (int t = 1; t <= e.trials; ++t) {
      std::vector<std::vector<int>> counts;
      for (int i = 0; i < n; ++i) {
        counts.push_back(categoryCounts({s_.rating(i, a, t), s_.standard(i)}));
        ++out.crossVsStandard[static_cast<std::size_t>(s_.rating(i, a, t))][static_cast<std::size_t>(s_.standard(i))];
      }
      out.fleissVsStandardByTrial[static_cast<std::size_t>(t)] = statisticOf(fleissKappa(counts), Reason::OneCategory);
      byTrial.push_back(out.fleissVsStandardByTrial[static_cast<std::size_t>(t)]);
    }
    out.fleissVsStandard = meanOfAvailable(byTrial, Reason::OneCategory);
    out.cohenVsStandard = statisticOf(cohenKappa(out.crossVsStandard), Reason::OneCategory);
    out.tauVsStandard = tau(out.crossVsStandard);
  }

  Statistic kendall(const std::vector<std::vector<double>>& judges) const {
    if (!ordinal()) return {0.0, Reason::NotOrdinal};
    if (s_.parts() < 2) return {0.0, Reason::OnePart};
    return statisticOf(kendallW(judges), Reason::AllTied);
  }

  Statistic tau(const CrossTable& table) const {
    if (!ordinal()) return {0.0, Reason::NotOrdinal};
    return statisticOf(kendallTauB(table), Reason::AllTied);
  }

  void pairOf(PairResults& pair) {
    pair.cross = s_.emptyTable();
    for (int i = 0; i < s_.parts(); ++i)
      for (int t = 1; t <= s_.extent().trials; ++t)
        ++pair.cross[static_cast<std::size_t>(s_.rating(i, pair.first, t))]
                    [static_cast<std::size_t>(s_.rating(i, pair.second, t))];
    pair.cohen = statisticOf(cohenKappa(pair.cross), Reason::OneCategory);
    pair.tauB = tau(pair.cross);
  }

  void betweenAppraisers() {
    const Extent& e = s_.extent();
    if (e.appraisers < 2) {
      r_.between = missing(Reason::OneAppraiser);
      r_.fleissBetween.reason = r_.kendallBetween.reason = Reason::OneAppraiser;
      return;
    }
    int matched = 0;
    std::vector<std::vector<int>> counts;
    std::vector<std::vector<double>> columns(static_cast<std::size_t>(e.appraisers * e.trials));
    for (int i = 0; i < s_.parts(); ++i) {
      bool agree = true;
      std::vector<int> c(static_cast<std::size_t>(s_.categories()), 0);
      for (int a = 1; a <= e.appraisers; ++a)
        for (int t = 1; t <= e.trials; ++t) {
          const int rating = s_.rating(i, a, t);
          ++c[static_cast<std::size_t>(rating)];
          if (rating != s_.rating(i, 1, 1)) agree = false;
          columns[static_cast<std::size_t>((a - 1) * e.trials + t - 1)].push_back(s_.value(rating));
        }
      matched += agree;
      counts.push_back(std::move(c));
    }
    r_.between = agreementOf(matched, s_.parts());
    r_.fleissBetween = statisticOf(fleissKappa(counts), Reason::OneCategory);
    r_.kendallBetween = kendall(columns);
  }

  void allVsStandard() {
    r_.crossAllVsStandard = s_.emptyTable();
    if (!study_.knownStandard) {
      r_.allVsStandard = missing(Reason::NoStandard);
      r_.fleissAllVsStandard.reason = r_.cohenAllVsStandard.reason = Reason::NoStandard;
      return;
    }
    int matched = 0;
    for (int i = 0; i < s_.parts(); ++i) {
      bool onStandard = true;
      for (int a = 1; a <= s_.extent().appraisers; ++a)
        for (int t = 1; t <= s_.extent().trials; ++t)
          if (s_.rating(i, a, t) != s_.standard(i)) onStandard = false;
      matched += onStandard;
    }
    r_.allVsStandard = agreementOf(matched, s_.parts());
    std::vector<Statistic> kappas;
    for (const AppraiserResults& a : r_.appraisers) {
      kappas.push_back(a.fleissVsStandard);
      for (std::size_t row = 0; row < a.crossVsStandard.size(); ++row)
        for (std::size_t column = 0; column < a.crossVsStandard.size(); ++column)
          r_.crossAllVsStandard[row][column] += a.crossVsStandard[row][column];
    }
    r_.fleissAllVsStandard = meanOfAvailable(kappas, Reason::OneCategory);
    r_.cohenAllVsStandard = statisticOf(cohenKappa(r_.crossAllVsStandard), Reason::OneCategory);
  }

  // Why effectiveness, miss and false alarm rates cannot be had; None when
  // they can.
  Reason binaryShortfall() const {
    if (study_.scale != RatingScale::Binary) return Reason::NotBinary;
    if (!study_.knownStandard) return Reason::NoStandard;
    if (s_.categories() > 2) return Reason::NotBinary;
    if (trimmedRating(study_.acceptRating).empty()) return Reason::NoAcceptRating;
    if (acceptCategory() < 0) return Reason::AcceptNotRated;
    return Reason::None;
  }

  int acceptCategory() const {
    const std::string label = categoryLabel(study_.acceptRating, study_.scale);
    const auto at = std::find(r_.categories.begin(), r_.categories.end(), label);
    return at == r_.categories.end() ? -1 : static_cast<int>(at - r_.categories.begin());
  }

  void binaryFigures() {
    const Reason why = binaryShortfall();
    for (int a = 1; a <= s_.extent().appraisers; ++a) {
      AppraiserResults& out = r_.appraisers[static_cast<std::size_t>(a - 1)];
      if (why != Reason::None) {
        out.effectiveness = out.missRate = out.falseAlarmRate = missing(why);
        continue;
      }
      const int accept = acceptCategory();
      int misses = 0, rejectRatings = 0, falseAlarms = 0, acceptRatings = 0;
      for (int i = 0; i < s_.parts(); ++i)
        for (int t = 1; t <= s_.extent().trials; ++t) {
          const bool ratedAccept = s_.rating(i, a, t) == accept;
          if (s_.standard(i) == accept) {
            ++acceptRatings;
            falseAlarms += !ratedAccept;
          } else {
            ++rejectRatings;
            misses += ratedAccept;
          }
        }
      out.effectiveness = out.vsStandard;
      out.missRate = rejectRatings > 0 ? agreementOf(misses, rejectRatings) : missing(Reason::NoRejectStandard);
      out.falseAlarmRate =
          acceptRatings > 0 ? agreementOf(falseAlarms, acceptRatings) : missing(Reason::NoAcceptStandard);
      out.effectivenessVerdict = effectivenessVerdict(out.effectiveness);
      out.missVerdict = rateVerdict(out.missRate, 2, 5);
      out.falseAlarmVerdict = rateVerdict(out.falseAlarmRate, 5, 10);
    }
  }

  void verdict() {
    if (study_.scale == RatingScale::Binary && study_.knownStandard) {
      r_.verdictByEffectiveness = true;
      Verdict worst = Verdict::Acceptable;
      for (const AppraiserResults& a : r_.appraisers)
        for (const auto& [figure, v] : {std::pair{&a.effectiveness, a.effectivenessVerdict},
                                        std::pair{&a.missRate, a.missVerdict},
                                        std::pair{&a.falseAlarmRate, a.falseAlarmVerdict}}) {
          if (v == Verdict::NotAvailable) {
            r_.verdict = Verdict::NotAvailable;
            r_.verdictReason = figure->reason;
            return;
          }
          worst = std::max(worst, v);
        }
      r_.verdict = worst;
      return;
    }
    switch (kappaBand(r_.fleissBetween)) {
      case KappaBand::Good:
        r_.verdict = Verdict::Acceptable;
        break;
      case KappaBand::Fair:
        r_.verdict = Verdict::Marginal;
        break;
      case KappaBand::Poor:
        r_.verdict = Verdict::Unacceptable;
        break;
      case KappaBand::NotAvailable:
        r_.verdict = Verdict::NotAvailable;
        r_.verdictReason = r_.fleissBetween.reason;
        break;
    }
  }

  void extremes() {
    for (int a = 1; a <= s_.extent().appraisers; ++a) {
      const AppraiserResults& x = r_.appraisers[static_cast<std::size_t>(a - 1)];
      const auto lower = [&](const Agreement AppraiserResults::*figure, int than) {
        if (!(x.*figure).available()) return false;
        if (than == 0) return true;
        const Agreement& y = r_.appraisers[static_cast<std::size_t>(than - 1)].*figure;
        return static_cast<long>((x.*figure).matched) * y.inspected < static_cast<long>(y.matched) * (x.*figure).inspected;
      };
      if (lower(&AppraiserResults::effectiveness, r_.worstAppraiser)) r_.worstAppraiser = a;
      if (lower(&AppraiserResults::within, r_.lowestWithin)) r_.lowestWithin = a;
    }
  }

  const AttributeStudy& study_;
  AttributeResults& r_;
  CategorisedStudy s_;
};

}  // namespace

AttributeResults computeAttributeAgreement(const AttributeStudy& study) {
  AttributeResults r;
  if (study.ratings == nullptr) {
    r.studyReason = Reason::NoCompletePart;
    return r;
  }
  Computation(study, r).run();
  return r;
}

std::string categoryLabel(std::string_view rating, RatingScale scale) {
  const std::string_view t = trimmedRating(rating);
  if (scale == RatingScale::Ordinal && ratingTaken(t, RatingScale::Ordinal) && !t.empty())
    return std::to_string(static_cast<int>(workbench::valueOf(t)));
  return std::string(t);
}

KappaBand kappaBand(const Statistic& kappa) {
  if (!kappa.available()) return KappaBand::NotAvailable;
  // The kappa as shown decides: 0.75004 shows as 0.7500, fair agreement.
  const double shown = std::nearbyint(kappa.value * 1e4) / 1e4;
  if (shown > 0.75) return KappaBand::Good;
  if (shown >= 0.40) return KappaBand::Fair;
  return KappaBand::Poor;
}

std::string_view bandText(KappaBand band) {
  switch (band) {
    case KappaBand::Good:
      return "Good agreement";
    case KappaBand::Fair:
      return "Fair agreement";
    case KappaBand::Poor:
      return "Poor agreement";
    case KappaBand::NotAvailable:
      break;
  }
  return workbench::kNotAvailableText;
}

std::string_view verdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::Acceptable:
      return "Acceptable";
    case Verdict::Marginal:
      return "Marginal";
    case Verdict::Unacceptable:
      return "Unacceptable";
    case Verdict::NotAvailable:
      break;
  }
  return workbench::kNotAvailableText;
}

std::string_view reasonText(Reason reason) {
  switch (reason) {
    case Reason::None:
      return "";
    case Reason::NoCompletePart:
      return "N/A: no part has all its ratings";
    case Reason::TooManyRatings:
      return "N/A: more than 10 different ratings";
    case Reason::NotWholeNumber:
      return "N/A: an ordinal rating is not a whole number";
    case Reason::OneTrial:
      return "N/A: one trial, no agreement within appraisers";
    case Reason::OneAppraiser:
      return "N/A: one appraiser, no agreement between appraisers";
    case Reason::OnePart:
      return "N/A: one part cannot be ranked";
    case Reason::NoStandard:
      return "N/A: no known standard";
    case Reason::NotBinary:
      return "N/A: not a binary study of two ratings";
    case Reason::NoAcceptRating:
      return "N/A: no accept rating";
    case Reason::AcceptNotRated:
      return "N/A: the accept rating is none of the ratings";
    case Reason::NoRejectStandard:
      return "N/A: no part whose standard is not the accept rating";
    case Reason::NoAcceptStandard:
      return "N/A: no part whose standard is the accept rating";
    case Reason::OneCategory:
      return "N/A: every rating the same, chance agreement is 1";
    case Reason::AllTied:
      return "N/A: a rater gives every part the same rating";
    case Reason::NotOrdinal:
      return "N/A: Kendall's figures are for an ordinal scale";
  }
  return "";
}

}  // namespace attribute
