#include "MazeText.h"

#include <charconv>
#include <cstring>
#include <optional>

namespace {

// Walks the lines of a text; a line break after the last line does not start another.
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    bool Next(std::string_view &line)
    {
        if (rest_.empty())
            return false;
        const std::size_t end = rest_.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            line = rest_;
            rest_ = {};
            return true;
        }
        line = rest_.substr(0, end);
        const std::size_t breakLength = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n' ? 2 : 1;
        rest_.remove_prefix(end + breakLength);
        return true;
    }

private:
    std::string_view rest_;
};

std::size_t CountLines(std::string_view text)
{
    LineReader reader(text);
    std::size_t count = 0;
    for (std::string_view line; reader.Next(line);)
        ++count;
    return count;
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

std::string Quoted(std::string_view text)
{
    constexpr std::size_t shown = 40;
    if (text.size() > shown)
        return "\"" + std::string(text.substr(0, shown)) + "...\"";
    return "\"" + std::string(text) + "\"";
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
    for (std::int32_t y = 0; reader.Next(line); ++y) {
        if (!ReadRow(line, grid.MazeCells.Row(y), grid.MazeSizeX))
            messages.ShowMessage(std::string(BadRowMessage));
    }
    return true;
}

std::string WriteMazeText(const MazeGrid &grid)
{
    constexpr std::size_t maxField = 12; // "-2147483648,"
    const std::size_t rowMax = static_cast<std::size_t>(grid.MazeSizeX) * maxField + 2;
    // Exact for mazes of walls and pathways, so the usual file needs one allocation.
    std::string text(2 * maxField + 2 + static_cast<std::size_t>(grid.MazeSizeY) * (2 * grid.MazeSizeX + 2), '\0');
    std::size_t used = 0;

    auto reserveRow = [&] {
        if (text.size() - used < rowMax)
            text.resize(std::max(2 * text.size(), used + rowMax));
    };
    reserveRow();
    char *out = text.data();
    out = std::to_chars(out, out + 11, grid.MazeSizeX).ptr;
    *out++ = ',';
    out = std::to_chars(out, out + 11, grid.MazeSizeY).ptr;
    *out++ = ',';
    *out++ = '\r';
    *out++ = '\n';
    used = static_cast<std::size_t>(out - text.data());

    for (std::int32_t y = 0; y < grid.MazeSizeY; ++y) {
        reserveRow();
        out = text.data() + used;
        const std::int32_t *row = grid.MazeCells.Row(y);
        for (std::int32_t x = 0; x < grid.MazeSizeX; ++x)
            out = WriteNumber(out, row[x]);
        *out++ = '\r';
        *out++ = '\n';
        used = static_cast<std::size_t>(out - text.data());
    }
    text.resize(used);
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
