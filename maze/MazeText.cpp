#include "MazeText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace {

bool IsBreak(char c)
{
    return c == '\r' || c == '\n';
}

// A plain loop: find_first_of tests every byte against its set, and one memchr per break
// character would scan the rest of the file for a character the file never uses.
const char *FindBreak(const char *p, const char *end)
{
    while (p != end && !IsBreak(*p))
        ++p;
    return p;
}

// Past the break at p (CR LF, LF or CR), or p itself at the end.
const char *SkipBreak(const char *p, const char *end)
{
    if (p == end)
        return p;
    return *p == '\r' && p + 1 != end && p[1] == '\n' ? p + 2 : p + 1;
}

// Walks the lines of a text; a line break after the last line does not start another.
class LineReader {
public:
    explicit LineReader(std::string_view text) : next_(text.data()), end_(text.data() + text.size()) {}

    bool Next(std::string_view &line)
    {
        if (next_ == end_)
            return false;
        const char *lineEnd = FindBreak(next_, end_);
        line = std::string_view(next_, static_cast<std::size_t>(lineEnd - next_));
        next_ = SkipBreak(lineEnd, end_);
        return true;
    }

    const char *Position() const { return next_; }
    void SetPosition(const char *position) { next_ = position; }
    const char *End() const { return end_; }

private:
    const char *next_;
    const char *end_;
};

// The lines LineReader would walk, in one branch-free pass the compiler can vectorise: each
// LF, and each CR that is not the first half of a CR LF, ends a line.
std::size_t CountLines(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t last = text.size() - 1;
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < last; ++i)
        breaks += static_cast<std::size_t>((bytes[i] == '\n') | ((bytes[i] == '\r') & (bytes[i + 1] != '\n')));
    breaks += static_cast<std::size_t>(IsBreak(text[last]));
    return breaks + (IsBreak(text[last]) ? 0 : 1);
}

// Reads the field at the front of the line: the text up to the next comma, which converts
// when it is plain decimal with an optional sign in 32-bit range. A line without a comma
// left holds an empty field. The field and its comma are consumed either way.
std::optional<std::int32_t> ReadField(std::string_view &line)
{
    const char *first = line.data();
    const char *last = first + line.size();
    const char *digits = first != last && *first == '+' ? first + 1 : first;
    std::int32_t value = 0;
    std::from_chars_result result{digits, std::errc::invalid_argument};
    if (digits == first || (digits != last && *digits >= '0' && *digits <= '9'))
        result = std::from_chars(digits, last, value);
    if (result.ec == std::errc() && result.ptr != last && *result.ptr == ',') {
        line.remove_prefix(static_cast<std::size_t>(result.ptr - first) + 1);
        return value;
    }
    const std::size_t comma = line.find(',');
    line = comma == std::string_view::npos ? std::string_view{} : line.substr(comma + 1);
    return std::nullopt;
}

// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "..." + std::string.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t shown = 40;
    std::string quoted = "\"";
    quoted += text.substr(0, shown);
    if (text.size() > shown)
        quoted += "...";
    quoted += '"';
    return quoted;
}

struct Header {
    std::int32_t sizeX = 0;
    std::int32_t sizeY = 0;
};

std::optional<Header> ReadHeader(std::string_view line, UserMessages &messages)
{
    Header header;
    const std::string_view whole = line;
    for (std::int32_t *size : {&header.sizeX, &header.sizeY}) {
        const std::optional<std::int32_t> value = ReadField(line);
        if (!value) {
            messages.ShowMessage("Error: the maze file's first line must hold the maze size as two integers, "
                                 "\"columns,rows,\", but it reads " + Quoted(whole) + ".");
            return std::nullopt;
        }
        *size = *value;
    }
    const long long cells = static_cast<long long>(header.sizeX) * header.sizeY;
    if (header.sizeX < 0 || header.sizeY < 0 || cells > MaxMazeCells) {
        messages.ShowMessage("Error: a maze of " + std::to_string(header.sizeX) + " x " + std::to_string(header.sizeY)
                             + " cells cannot be loaded. Sizes must not be negative, and a maze may hold at most "
                             + std::to_string(MaxMazeCells) + " cells (4096 x 4096).");
        return std::nullopt;
    }
    return header;
}

// Fills row y from the line; false when a field of the first sizeX does not convert, in
// which case the cells from that field on keep their values.
bool ReadRow(std::string_view line, std::int32_t *row, std::int32_t sizeX)
{
    for (std::int32_t x = 0; x < sizeX; ++x) {
        const std::optional<std::int32_t> value = ReadField(line);
        if (!value)
            return false;
        row[x] = *value;
    }
    return true;
}

// ReadRow for the line starting at the reader's position, leaving the reader on the next
// line. Nearly every field of a real maze is one digit and a comma: those are taken here,
// and ReadField sees only the rest, so both read exactly the same fields.
bool ReadRowAt(LineReader &reader, std::int32_t *row, std::int32_t sizeX)
{
    const char *p = reader.Position();
    const char *const end = reader.End();
    std::int32_t x = 0;
    while (x < sizeX && end - p >= 2 && static_cast<unsigned char>(p[0] - '0') <= 9 && p[1] == ',') {
        row[x++] = p[0] - '0';
        p += 2;
    }
    const char *lineEnd = FindBreak(p, end);
    reader.SetPosition(SkipBreak(lineEnd, end));
    return x == sizeX || ReadRow(std::string_view(p, static_cast<std::size_t>(lineEnd - p)), row + x, sizeX - x);
}

char *WriteNumber(char *out, std::int32_t value)
{
    if (value == CellPathway || value == CellWall) {
        *out++ = static_cast<char>('0' + value);
    } else {
        out = std::to_chars(out, out + 11, value).ptr;
    }
    *out++ = ',';
    return out;
}

} // namespace

bool ReadMazeText(MazeGrid &grid, std::string_view text, UserMessages &messages)
{
    LineReader reader(text);
    std::string_view line;
    if (!reader.Next(line)) {
        messages.ShowMessage("Error: the maze file is empty; its first line must hold the maze size.");
        return false;
    }
    const std::optional<Header> header = ReadHeader(line, messages);
    if (!header)
        return false;
    const std::size_t rowLines = CountLines(text) - 1;
    if (static_cast<std::size_t>(header->sizeY) != rowLines) {
        messages.ShowMessage(std::string(CorruptedRowCountMessage));
        return false;
    }

    grid.ResizeMaze(header->sizeX, header->sizeY);
    for (std::int32_t y = 0; y < grid.MazeSizeY; ++y) {
        if (!ReadRowAt(reader, grid.MazeCells.Row(y), grid.MazeSizeX))
            messages.ShowMessage(std::string(BadRowMessage));
    }
    return true;
}

std::string WriteMazeText(const MazeGrid &grid)
{
    constexpr std::size_t maxField = 12; // "-2147483648,"
    // Rows are formatted in a small buffer and appended, so the result is touched once and
    // no buffer grows with the maze's width.
    constexpr std::size_t blockCells = 1024;
    std::array<char, blockCells * maxField + 2> block;
    const std::size_t sizeX = static_cast<std::size_t>(std::max(grid.MazeSizeX, 0));
    const std::size_t sizeY = static_cast<std::size_t>(std::max(grid.MazeSizeY, 0));

    std::string text;
    // Exact for mazes of walls and pathways, so the usual file needs one allocation.
    text.reserve(2 * maxField + 2 + (sizeY == 0 ? 0 : sizeY * (2 * sizeX + 2)));

    char *out = block.data();
    out = std::to_chars(out, out + 11, grid.MazeSizeX).ptr;
    *out++ = ',';
    out = std::to_chars(out, out + 11, grid.MazeSizeY).ptr;
    *out++ = ',';
    *out++ = '\r';
    *out++ = '\n';
    text.append(block.data(), static_cast<std::size_t>(out - block.data()));

    for (std::size_t y = 0; y < sizeY; ++y) {
        const std::int32_t *row = grid.MazeCells.Row(static_cast<std::int32_t>(y));
        std::size_t x = 0;
        do {
            const std::size_t blockEnd = std::min(sizeX, x + blockCells);
            out = block.data();
            for (; x < blockEnd; ++x)
                out = WriteNumber(out, row[x]);
            if (x == sizeX) {
                *out++ = '\r';
                *out++ = '\n';
            }
            text.append(block.data(), static_cast<std::size_t>(out - block.data()));
        } while (x < sizeX);
    }
    return text;
}

std::string MazeFileName(std::string_view chosen)
{
#ifdef _WIN32
    constexpr std::string_view separators = "/\\";
#else
    constexpr std::string_view separators = "/";
#endif
    const std::size_t nameStart = [&] {
        const std::size_t separator = chosen.find_last_of(separators);
        return separator == std::string_view::npos ? 0 : separator + 1;
    }();
    const std::size_t dot = chosen.rfind('.');
    const std::string_view stem = dot != std::string_view::npos && dot >= nameStart ? chosen.substr(0, dot) : chosen;
    return std::string(stem) + "." + std::string(MazeTextExtension);
}
