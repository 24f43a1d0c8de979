/*
 * Keeps event handlers under lower-cased names and hands one out only if its stored type is
 * exactly the event's.
 */
#include <halvane/controls/forms/FormFiles.h>

void TEventHandlers::AddAny(const AnsiString& name, std::any handler) { FHandlers[LowerCase(name)] = std::move(handler); }

TEventHandlers::TMatch TEventHandlers::Resolve(const AnsiString& name, const std::type_info& eventType,
                                               std::any& handler) const {
  const auto found = FHandlers.find(LowerCase(name));
  if (found != FHandlers.end()) {
    // A registered handler of another type ends the search: the fallback is asked only about names
    // not in the map.
    if (found->second.type() != eventType) return TMatch::WrongType;
    handler = found->second;
    return TMatch::Found;
  }
  if (FFallback) {
    std::any made = FFallback(name, eventType);
    if (made.has_value() && made.type() == eventType) {
      handler = std::move(made);
      return TMatch::Found;
    }
  }
  return TMatch::Missing;
}
