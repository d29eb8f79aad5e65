/*
 * Reads draw archives of three text forms into draws keyed by directory, year and week, and writes
 * two of these forms back. readDrawArchive checks the bytes as UTF-8, picks a reader by the first
 * character or the header line, and hands the reader's flat list of records to intoYears. The two
 * dated readers get year and week from the draw calendar, while the export reader takes them as
 * written and checks their sequence instead. Problems leave the readers as exceptions, so a partly
 * filled archive is not returned.
 */
#include "core/history/draw_archive.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <tuple>

#include "core/history/archive_json.h"

#include "core/base/input_quote.h"

namespace core {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Both forms have nine fields, but laid out differently: date, type, six numbers and Superzahl
// here, against type, year, week and six numbers in the export form. The counts must agree with
// kCsvHeader and kExportHeader.
constexpr std::size_t kCsvFields = 9;
constexpr std::size_t kExportFields = 9;
constexpr int kLastYear = 9999;  // year files are named by four digits
constexpr int kHighestSuperzahl = 9;

// One draw of the archive before it is put into its year.
struct Record {
  // Index into kDrawDirectories and, equally, into DrawArchive::years.
  std::size_t dir;
  int year;
  // Counted from 1. The dated readers take it from the draw's place in its calendar year, the
  // export reader from the file.
  int week;
  ArchiveDraw draw;
  // The line or record name that starts a refusal; DatedRecords also keeps it to point back at the
  // first of two equal dates.
  std::string where;
};

[[noreturn]] void refuse(const std::string& where, const std::string& what) { throw ArchiveError(where + ": " + what); }

std::string lineName(std::size_t line) { return "Zeile " + std::to_string(line); }

// The offset of the first byte that is not part of well-formed UTF-8, or npos.
std::size_t firstInvalidUtf8(std::string_view b) {
  std::size_t i = 0;
  while (i < b.size()) {
    auto c = static_cast<unsigned char>(b[i]);
    // The leading bits give the sequence length; 0 marks a byte that cannot start a sequence, such
    // as a continuation byte 0x80-0xBF.
    std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // C0 and C1 could only start overlong two-byte forms, and bytes above F4 would lie past
    // U+10FFFF. The size test also stops the loop below from reading beyond a sequence cut off at
    // the end.
    if (length == 0 || c == 0xC0 || c == 0xC1 || c > 0xF4 || i + length > b.size()) return i;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(b[i + k]) & 0xC0) != 0x80) return i;
    // Only the second byte narrows the range of a lead byte: ED 9F BF is the last character before
    // the surrogates, while ED A0 80 is already one and is refused at its first byte.
    auto second = static_cast<unsigned char>(length > 1 ? b[i + 1] : 0);
    // Overlong three- and four-byte forms, surrogates and code points past U+10FFFF.
    if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second >= 0xA0) || (c == 0xF0 && second < 0x90) ||
        (c == 0xF4 && second >= 0x90))
      return i;
    i += length;
  }
  return std::string_view::npos;
}

// Takes plain decimal digits only, with no sign or blank; leading zeros are fine, so "07" gives 7.
// Callers need no test for negative values.
std::optional<int> wholeNumber(std::string_view text) {
  // Nine digits reach at most 999999999, which fits a 32-bit int.
  constexpr std::size_t kMostDigits = 9;
  if (text.empty() || text.size() > kMostDigits) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first foreign character, so "12x" is caught by comparing
  // `end`. It also accepts a minus sign, which is why the front is tested.
  if (ec != std::errc() || end != text.data() + text.size() || text.front() == '-' || text.front() == '+')
    return std::nullopt;
  return value;
}

// Six different numbers 1-49, stored ascending as the program stores them.
Draw checkedDraw(const std::array<long long, kRowNumbers>& given, const std::string& where) {
  // The input is long long so that a large JSON number is compared with the limits before it is
  // narrowed to int.
  Draw draw{};
  for (std::size_t k = 0; k < given.size(); ++k) {
    if (given[k] < 1 || given[k] > kHighestNumber)
      refuse(where, "keine Zahl von 1 bis 49: " + std::to_string(given[k]));
    draw[k] = static_cast<int>(given[k]);
  }
  std::sort(draw.begin(), draw.end());
  // Sorting has put equal numbers side by side, so comparing neighbours finds a repeat: 9, 3, 9
  // becomes 3, 9, 9.
  auto twice = std::adjacent_find(draw.begin(), draw.end());
  if (twice != draw.end()) refuse(where, "Zahl " + std::to_string(*twice) + " zweimal gezogen");
  return draw;
}

// Reads six fields from index `first` on without checking that they exist; callers run
// expectFields beforehand.
Draw drawFromFields(const std::vector<std::string_view>& fields, std::size_t first, const std::string& where) {
  std::array<long long, kRowNumbers> given{};
  for (std::size_t k = 0; k < given.size(); ++k) {
    std::optional<int> x = wholeNumber(fields[first + k]);
    if (!x) refuse(where, "keine Zahl von 1 bis 49: " + quotedInput(fields[first + k]));
    given[k] = *x;
  }
  return checkedDraw(given, where);
}

// No lower limit is tested because wholeNumber yields no negative value. `text` serves only the
// message.
int checkedSuperzahl(std::optional<int> superzahl, const std::string& where, std::string_view text) {
  if (!superzahl || *superzahl > kHighestSuperzahl) refuse(where, "keine Superzahl von 0 bis 9: " + quotedInput(text));
  return *superzahl;
}

struct Date {
  int year;
  int month;
  int day;
};

// Converts without checking; the result may be a day that does not exist, which validDate finds
// with ok().
std::chrono::year_month_day calendarDate(const Date& d) {
  return std::chrono::year{d.year} / std::chrono::month{static_cast<unsigned>(d.month)} /
         std::chrono::day{static_cast<unsigned>(d.day)};
}

bool validDate(const Date& d) {
  // The plain ranges come first because chrono's month and day hold small values and could not
  // represent an arbitrary number faithfully. ok() then catches days such as 30 February.
  return d.year >= 1 && d.year <= kLastYear && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31 &&
         calendarDate(d).ok();
}

bool isWednesday(const Date& d) {
  return std::chrono::weekday{std::chrono::sys_days{calendarDate(d)}} == std::chrono::Wednesday;
}

// Packs a date into one int that sorts by date: 6 December 2000 becomes 20001206.
int dateKey(const Date& d) { return (d.year * 100 + d.month) * 100 + d.day; }

// The week of a dated draw in its year's calendar, or the refusal naming the limits.
DrawWeek calendarWeek(std::size_t dir, const Date& d, DrawDay upTo, const std::string& where) {
  const DrawDay day = calendarDate(d);
  const std::string name(kDrawDirectories[dir].name);
  const std::optional<DrawDay> first = firstDrawDay(dir);
  if (!first) refuse(where, name + " hat kein Datum");
  // The limits are tested before the calendar lookup so that the message can name the limit that
  // was crossed, rather than just say that there is no such draw.
  if (std::chrono::sys_days{day} < std::chrono::sys_days{*first})
    refuse(where,
           "Datum " + isoDate(day) + " liegt vor der ersten Ziehung von " + name + " (" + germanDate(*first) + ")");
  if (std::chrono::sys_days{day} > std::chrono::sys_days{upTo})
    refuse(where, "Datum " + isoDate(day) + " liegt nach heute (" + germanDate(upTo) + ")");
  // Inside the limits a day can still fall between two draws, and then there is no week for it.
  const std::optional<DrawWeek> week = drawWeekOn(dir, day);
  if (!week) refuse(where, "am " + germanDate(day) + " gibt es keine Ziehung von " + name);
  return *week;
}

std::string dateText(const Date& d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

// Needed for the export form only, whose years come straight from the text; dated draws get their
// limits from calendarWeek.
void checkYear(std::size_t dir, int year, const std::string& where) {
  const DrawDirectory& d = kDrawDirectories[dir];
  if (year < d.firstYear || year > kLastYear)
    refuse(where, "das Jahr " + std::to_string(year) + " gibt es für " + std::string(d.name) + " nicht (ab " +
                      std::to_string(d.firstYear) + ")");
}

// Keeps empty fields, so "a;;b" gives three and a trailing separator adds an empty last one. That
// is how a CSV line without a Superzahl still has its nine fields. An empty text gives one empty
// field.
std::vector<std::string_view> split(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = line.find(separator, start);
    // When no separator is left, `end` is npos and the oversized length is cut by substr to the
    // rest of the line.
    fields.push_back(line.substr(start, end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// How an archive writes its dates: three numbers apart by `separator`, each of the width given
// (0: any), the year first or last and the month in the middle.
struct DateForm {
  char separator;
  std::array<std::size_t, 3> widths;
  bool yearFirst;
};

constexpr DateForm kCsvDate{'-', {4, 2, 2}, true};    // jjjj-mm-tt
constexpr DateForm kJsonDate{'.', {0, 0, 4}, false};  // tt.mm.jjjj

// Splits, checks widths, then orders the parts by the form. With kJsonDate "6.12.2000" gives 6,
// 12, 2000 and is read back to front as year, month, day; with kCsvDate "2000-12-6" fails because
// the day needs two digits.
std::optional<Date> writtenDate(std::string_view text, const DateForm& form) {
  std::vector<std::string_view> parts = split(text, form.separator);
  if (parts.size() != form.widths.size()) return std::nullopt;
  std::array<int, 3> n{};
  for (std::size_t k = 0; k < n.size(); ++k) {
    std::optional<int> x = wholeNumber(parts[k]);
    if (!x || (form.widths[k] != 0 && parts[k].size() != form.widths[k])) return std::nullopt;
    n[k] = *x;
  }
  const Date date = form.yearFirst ? Date{n[0], n[1], n[2]} : Date{n[2], n[1], n[0]};
  if (!validDate(date)) return std::nullopt;
  return date;
}

// The lines after the header, numbered from 1 for the header; a last line without its line end
// means the file was cut off.
struct Line {
  std::size_t number;
  std::string_view text;
};

// Skips the header and empty lines but counts them, so a refusal names the line an editor shows. A
// header without its LF is refused here as well.
std::vector<Line> recordLines(std::string_view bytes) {
  std::vector<Line> lines;
  std::size_t number = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    ++number;
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) refuse(lineName(number), "die Datei endet mitten in der Zeile (abgeschnitten?)");
    std::string_view text = bytes.substr(start, end - start);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (number > 1 && !text.empty()) lines.push_back({number, text});
    start = end + 1;
  }
  return lines;
}

void expectFields(const std::vector<std::string_view>& fields, std::size_t count, std::string_view header,
                  const std::string& where) {
  if (fields.size() != count)
    refuse(where, std::to_string(count) + " Felder erwartet (" + std::string(header) + "), " +
                      std::to_string(fields.size()) + " gefunden");
}

// A dated record: refused when its draw type's date was given before.
struct DatedRecords {
  std::vector<Record> records;
  std::map<std::pair<std::size_t, int>, std::string> seen;  // (directory, date) -> where it was given first

  void add(Record r, const Date& date) {
    // emplace leaves an existing entry alone, so on a repeat `it` still holds the place of the
    // first one. The directory is part of the key, since draws A and B may share a Wednesday.
    auto [it, fresh] = seen.emplace(std::pair{r.dir, dateKey(date)}, r.where);
    if (!fresh)
      refuse(r.where, "Datum " + dateText(date) + " von " + std::string(kDrawDirectories[r.dir].name) +
                          " zweimal (schon " + it->second + ")");
    records.push_back(std::move(r));
  }
};

// The draw types of the record's form: the directory names, and "mittwoch" of archives written
// before the record held the Wednesday draws A and B (the Wednesday draw since 6 December 2000).
std::optional<std::size_t> csvDrawType(std::string_view name) {
  // Tested apart because it is an alias; both names lead to the same directory, so "mittwoch" and
  // "mittwa" on one date count as a repeat.
  if (name == "mittwoch") return kMittwa;
  for (std::size_t d = 0; d < kDrawDirectories.size(); ++d)
    if (kDrawDirectories[d].name == name) return d;
  return std::nullopt;
}

std::vector<Record> readCsv(std::string_view bytes, DrawDay upTo) {
  DatedRecords dated;
  for (const Line& line : recordLines(bytes)) {
    const std::string where = lineName(line.number);
    std::vector<std::string_view> f = split(line.text, ';');
    expectFields(f, kCsvFields, kCsvHeader, where);
    const std::optional<Date> date = writtenDate(f[0], kCsvDate);
    if (!date) refuse(where, "kein gültiges Datum: " + quotedInput(f[0]));
    const std::optional<std::size_t> dir = csvDrawType(f[1]);
    if (!dir) refuse(where, "unbekannte Ziehung: " + quotedInput(f[1]) + " (samstag, mittwa, mittwb oder mittwoch)");
    ArchiveDraw draw{drawFromFields(f, 2, where), calendarDate(*date), std::nullopt};
    // An empty field means the Superzahl is not known and leaves it unset; anything else must be 0
    // to 9.
    if (!f[8].empty()) draw.superzahl = checkedSuperzahl(wholeNumber(f[8]), where, f[8]);
    // Looked up from the date, so the order of lines in the file does not matter and gaps between
    // draws are allowed.
    const DrawWeek week = calendarWeek(*dir, *date, upTo, where);
    dated.add({*dir, week.year, week.week, draw, where}, *date);
  }
  // `dated.records` is a member, not a local variable, so without std::move it would be copied.
  return std::move(dated.records);
}

}  // namespace

// Stands between the two unnamed namespaces because archive_json.h declares it for other files
// too, while it still uses refuse and lineName from above.
nlohmann::json parsedArchiveJson(std::string_view bytes) {
  using nlohmann::json;
  json document;
  try {
    // A key given twice in one object would silently lose one of its values.
    std::vector<std::set<std::string>> keys;
    // `keys` is a stack with one set for each object still open, its top belonging to the
    // innermost. The same key may therefore occur in two different objects, as "date" does in the
    // entries of "data". The ArchiveError thrown here is no json exception and passes both
    // handlers below.
    document = json::parse(bytes.begin(), bytes.end(), [&keys](int, json::parse_event_t event, json& parsed) {
      if (event == json::parse_event_t::object_start) keys.emplace_back();
      if (event == json::parse_event_t::object_end) keys.pop_back();
      if (event == json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second)
        throw ArchiveError("JSON: Schlüssel \"" + quotedInput(parsed.get<std::string>()) +
                           "\" zweimal in einem Objekt");
      // True keeps the parsed value; false would drop it from the document.
      return true;
    });
  } catch (const json::parse_error& e) {
    // The parser reports a byte position, so the line is found by counting the line ends before
    // it.
    std::string_view before = bytes.substr(0, std::min<std::size_t>(e.byte, bytes.size()));
    std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    refuse(lineName(line),
           "kein vollständiges JSON bei Zeichen " + std::to_string(e.byte) + " (abgeschnitten oder beschädigt)");
  } catch (const json::exception&) {
    // A number too large for any type, for instance.
    throw ArchiveError("kein lesbares JSON (eine Zahl außerhalb jedes Bereichs?)");
  }
  return document;
}

namespace {

std::vector<Record> readJson(std::string_view bytes, DrawDay upTo) {
  using nlohmann::json;
  const json document = parsedArchiveJson(bytes);
  // The order matters: reading a missing key from a const json object is undefined, so contains
  // has to come first.
  if (!document.is_object() || !document.contains("data") || !document["data"].is_array())
    throw ArchiveError("JSON ohne Liste \"data\" (erwartet {\"data\":[{\"date\":…,\"Lottozahl\":[…]},…]})");
  DatedRecords dated;
  std::size_t index = 0;
  for (const json& entry : document.at("data")) {
    // Entries are named by their place in the list, from 1, since the parsed document no longer
    // knows its lines.
    const std::string where = "Datensatz " + std::to_string(++index);
    if (!entry.is_object()) refuse(where, "kein Objekt");
    auto date = entry.find("date");
    if (date == entry.end() || !date->is_string()) refuse(where, "\"date\" fehlt");
    const std::string dateString = date->get<std::string>();
    const std::optional<Date> written = writtenDate(dateString, kJsonDate);
    if (!written) refuse(where, "kein gültiges Datum: " + quotedInput(dateString));
    const Date day = *written;
    auto numbers = entry.find("Lottozahl");
    if (numbers == entry.end() || !numbers->is_array() || numbers->size() != kRowNumbers)
      refuse(where, "\"Lottozahl\" ist keine Liste von sechs Zahlen");
    std::array<long long, kRowNumbers> given{};
    for (std::size_t k = 0; k < given.size(); ++k) {
      const json& x = (*numbers)[k];
      // True for signed and unsigned integers but not for floating point, so 7.0 is refused
      // although its value is whole.
      if (!x.is_number_integer()) refuse(where, "keine Zahl von 1 bis 49: " + quotedInput(x.dump()));
      // Unsigned values are capped before the conversion, as the largest do not fit long long. The
      // cap lies above 49, so checkedDraw still refuses them, but its message then says 1000
      // instead of the number given.
      given[k] = x.is_number_unsigned() ? static_cast<long long>(std::min<std::uint64_t>(x.get<std::uint64_t>(), 1000))
                                        : x.get<long long>();
    }
    ArchiveDraw draw{checkedDraw(given, where), calendarDate(day), std::nullopt};
    auto superzahl = entry.find("Superzahl");
    if (superzahl != entry.end() && !superzahl->is_null()) {
      // An unsigned value too large for long long turns negative in the conversion and fails the
      // first comparison.
      bool ok = superzahl->is_number_integer() && superzahl->get<long long>() >= 0 &&
                superzahl->get<long long>() <= kHighestSuperzahl;
      if (!ok) refuse(where, "keine Superzahl von 0 bis 9: " + quotedInput(superzahl->dump()));
      draw.superzahl = static_cast<int>(superzahl->get<long long>());
    }
    // The form names no draw type: the Wednesday draw is the one on a Wednesday.
    const std::size_t dir = isWednesday(day) ? kMittwa : kSamstag;
    const DrawWeek week = calendarWeek(dir, day, upTo, where);
    dated.add({dir, week.year, week.week, draw, where}, day);
  }
  return std::move(dated.records);
}

// Checks years and weeks itself, as this form has no dates. Within one directory and year the
// weeks must run 1, 2, 3 and so on; blocks of different years may come in any order or be mixed,
// because the last week is kept for each pair.
std::vector<Record> readExport(std::string_view bytes, DrawDay upTo) {
  std::vector<Record> records;
  std::map<std::pair<std::size_t, int>, int> weeks;  // (directory, year) -> last week given
  for (const Line& line : recordLines(bytes)) {
    const std::string where = lineName(line.number);
    std::vector<std::string_view> f = split(line.text, ';');
    expectFields(f, kExportFields, kExportHeader, where);
    const std::optional<DrawType> type = drawTypeNamed(f[0]);
    if (!type) refuse(where, "unbekannte Ziehung: " + quotedInput(f[0]) + " (samstag, mittwa oder mittwb)");
    const std::size_t index = drawTypeIndex(*type);
    std::optional<int> year = wholeNumber(f[1]);
    if (!year) refuse(where, "kein gültiges Jahr: " + quotedInput(f[1]));
    checkYear(index, *year, where);
    // As for a dated draw: no draw of a year still to come.
    if (*year > static_cast<int>(upTo.year()))
      refuse(where, "das Jahr " + std::to_string(*year) + " liegt nach dem laufenden (" +
                        std::to_string(static_cast<int>(upTo.year())) + ")");
    std::optional<int> week = wholeNumber(f[2]);
    if (!week || *week < 1) refuse(where, "keine gültige Woche: " + quotedInput(f[2]));
    Draw numbers = drawFromFields(f, 3, where);
    // A new pair starts at 0, so its first line must be week 1. The reference lets the assignment
    // below update the map.
    int& last = weeks[{index, *year}];
    const std::string yearName = std::string(drawTypeName(*type)) + " " + std::to_string(*year);
    // Since weeks 1 to `last` have come without a gap, a week not above `last` was surely given
    // before. With `last` at 3, week 2 or 3 is a repeat, 5 leaves a gap and 4 is accepted.
    if (*week <= last) refuse(where, "Woche " + std::to_string(*week) + " von " + yearName + " zweimal");
    if (*week != last + 1)
      refuse(where, "Woche " + std::to_string(*week) + " von " + yearName + " folgt auf Woche " + std::to_string(last) +
                        " (die Wochen sind die Plätze in der Jahresdatei)");
    last = *week;
    if (*week > kMostDrawsPerYear)
      refuse(where, "Woche " + std::to_string(*week) + " von " + yearName + "; ein Jahr hat höchstens 53 Ziehungen");
    records.push_back({index, *year, *week, {numbers, std::nullopt, std::nullopt}, where});
  }
  return records;
}

// A later record would silently replace an earlier one of the same week; the readers rule this out
// by refusing repeated dates and weeks. Years without a record get no entry.
DrawArchive intoYears(const std::vector<Record>& records) {
  DrawArchive archive;
  for (const Record& r : records) archive.years[r.dir][r.year][r.week] = r.draw;
  return archive;
}

std::string_view firstLine(std::string_view bytes) {
  std::string_view line = bytes.substr(0, bytes.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

// Fixes the upper limit at the current day; the two-argument overload does the work and does not
// depend on the clock.
DrawArchive readDrawArchive(std::string_view bytes) { return readDrawArchive(bytes, today()); }

DrawArchive readDrawArchive(std::string_view bytes, DrawDay upTo) {
  // Left in place, the mark would keep the header from matching. Byte numbers in messages count
  // from behind it.
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::size_t bad = firstInvalidUtf8(bytes);
  if (bad != std::string_view::npos) {
    std::string_view before = bytes.substr(0, bad);
    refuse(lineName(1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'))),
           "kein gültiges UTF-8 (Byte " + std::to_string(bad + 1) + ")");
  }
  std::size_t start = bytes.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) throw ArchiveError("die Datei ist leer");
  // A leading '[' goes to the JSON reader too, so that a bare list is refused with the message
  // about the expected "data" object. Blanks before the bracket are skipped, but a header must be
  // on the very first line.
  if (bytes[start] == '{' || bytes[start] == '[') return intoYears(readJson(bytes, upTo));
  std::string_view header = firstLine(bytes);
  if (header == kCsvHeader) return intoYears(readCsv(bytes, upTo));
  if (header == kExportHeader) return intoYears(readExport(bytes, upTo));
  throw ArchiveError("Zeile 1: Form nicht erkannt: erwartet die Kopfzeile " + std::string(kCsvHeader) + " oder " +
                     std::string(kExportHeader) + ", oder JSON {\"data\":[…]}");
}

std::map<int, Draw> weekNumbers(const ArchiveYear& year) {
  std::map<int, Draw> numbers;
  for (const auto& [week, draw] : year) numbers[week] = draw.numbers;
  return numbers;
}

// The nested maps give years and weeks in ascending order. readExport takes the text back only if
// the weeks of each year run from 1 without a gap, which an archive read from a dated form need
// not fulfil.
std::string exportText(const DrawArchive& archive) {
  std::string text = std::string(kExportHeader) + "\n";
  for (std::size_t dir = 0; dir < archive.years.size(); ++dir)
    for (const auto& [year, weeks] : archive.years[dir])
      for (const auto& [week, draw] : weeks) {
        text += std::string(kDrawDirectories[dir].name) + ";" + std::to_string(year) + ";" + std::to_string(week);
        for (int x : draw.numbers) text += ";" + std::to_string(x);
        text += "\n";
      }
  return text;
}

std::string archiveText(const DrawArchive& archive) {
  // Date order; on a Wednesday of 1986-2000 draw A before draw B.
  std::vector<std::pair<std::chrono::sys_days, std::string>> lines;
  for (std::size_t dir = 0; dir < archive.years.size(); ++dir)
    for (const auto& [year, weeks] : archive.years[dir])
      for (const auto& [week, draw] : weeks) {
        // Draws read from the export form have no day, so an archive made from it gives the header
        // alone.
        if (!draw.day) continue;
        std::string line = isoDate(*draw.day) + ";" + std::string(kDrawDirectories[dir].name);
        for (int x : draw.numbers) line += ";" + std::to_string(x);
        // The separator is written even without a Superzahl, to keep the nine fields that readCsv
        // expects.
        line += ";" + (draw.superzahl ? std::to_string(*draw.superzahl) : std::string()) + "\n";
        lines.emplace_back(std::chrono::sys_days{*draw.day}, std::move(line));
      }
  // Lines were collected directory by directory, and the stable sort keeps that order among equal
  // days; a plain sort could swap draws A and B.
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text = std::string(kCsvHeader) + "\n";
  for (const auto& [day, line] : lines) text += line;
  return text;
}

std::string yearFileBytes(const std::vector<Draw>& draws) {
  std::string bytes;
  for (const Draw& d : draws) bytes += drawRecord(d);
  return bytes;
}

}  // namespace core
