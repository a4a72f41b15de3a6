#pragma once
// The encodings an INI document's bytes are stored in (IniDocument::Encoding):
// the document, its section index and its byte scanner all read them.
namespace kx {

enum class IniEncoding { Cp1250, Utf8 };

} // namespace kx
