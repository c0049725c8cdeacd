/*
 * Parses an XML asset with pugixml and copies it into XmlElement trees that no longer depend on
 * the parser's document. Each element receives its file and line on the way, for later error
 * messages. Origins counts newlines onwards from the last offset, which is why Convert visits
 * elements in document order.
 */
#include "engine/layout/xml.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/files/files.h"

namespace engine {
namespace {

/// Turns offsets, which come in rising order, into "file:line".
class Origins {
public:
    Origins(std::string file, std::string_view text) : file_(std::move(file)), text_(text) {}

    std::string At(std::ptrdiff_t offset) {
        // The lower bound keeps the count from running backwards: an offset of -1, pugixml's
        // answer when it knows none, gives the last line reached.
        offset = std::clamp(offset, counted_, std::ssize(text_));
        line_ += std::count(text_.begin() + counted_, text_.begin() + offset, '\n');
        counted_ = offset;
        return fmt::format("{}:{}", file_, line_);
    }

private:
    std::string file_;
    std::string_view text_;
    std::ptrdiff_t counted_ = 0;
    std::ptrdiff_t line_ = 1;
};

XmlElement Convert(const pugi::xml_node& node, Origins& origins) {
    XmlElement element{node.name(), origins.At(node.offset_debug())};
    // By default pugixml drops comments and text that is only whitespace, so indentation does not
    // end up here.
    if (node.type() != pugi::node_element) throw AssetError(element.origin + ": text outside an attribute");
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    // Runs after the element's own origin is taken, which keeps the offsets rising.
    for (const pugi::xml_node& child : node.children()) element.children.push_back(Convert(child, origins));
    return element;
}

}  // namespace

std::optional<XmlElement> ReadXmlAsset(const std::string& path) {
    const std::string file = path + ".xml";
    const auto text = ReadAsset(file);
    if (!text) return std::nullopt;

    Origins origins(file, *text);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text->data(), text->size());
    if (!result) throw AssetError(fmt::format("{}: {}", origins.At(result.offset), result.description()));
    return Convert(document.document_element(), origins);
}

}  // namespace engine
