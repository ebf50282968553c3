#pragma once
// The parts of the interface plumbing that every object of the library answers alike: the
// checks of QueryInterface and the answer of an object that is itself each of its interfaces,
// a dispatch object without type information, and GetIDsOfNames over a table of names.

#include <cstdint>
#include <initializer_list>
#include <span>

#include "variants.h"
#include "xvexoview.h"

namespace xvexo::library {

// The checks every QueryInterface starts with: XV_E_POINTER when Out or Iid is null (Out
// cleared when it is not), else XV_S_OK with *Out cleared.
XVHRESULT BeginQuery(const XVGUID* Iid, void** Out);

// QueryInterface of an object that is itself each interface of Iids (This behind every one):
// This with a reference added, or XV_E_NOINTERFACE.
template <typename TInterface>
XVHRESULT QueryObject(TInterface* This, const XVGUID* Iid, void** Out,
                      std::initializer_list<const XVGUID*> Iids) {
    if (const XVHRESULT R = BeginQuery(Iid, Out); R != XV_S_OK) return R;
    for (const XVGUID* Known : Iids) {
        if (SameGuid(*Iid, *Known)) {
            This->lpVtbl->AddRef(This);
            *Out = This;
            return XV_S_OK;
        }
    }
    return XV_E_NOINTERFACE;
}

// GetTypeInfoCount and GetTypeInfo of a dispatch object that has no type information.
XVHRESULT NoTypeInfoCount(XVDispatch* This, uint32_t* Count);
XVHRESULT NoTypeInfo(XVDispatch* This, uint32_t Index, uint32_t Locale, void** Info);

// A name that GetIDsOfNames knows, and its dispatch identifier.
struct TDispName {
    const char* Name;
    int32_t Id;
};

// GetIDsOfNames over a table: Names[0] is a member of Members, the names after it are arguments
// of that member, found in ArgumentsOf(its identifier) (none when ArgumentsOf is null). Letter
// case does not count. A name not found gets -1 and makes the result XV_DISP_E_UNKNOWNNAME.
XVHRESULT IdsOfNames(std::span<const TDispName> Members, const char** Names, uint32_t Count,
                     int32_t* Ids, std::span<const TDispName> (*ArgumentsOf)(int32_t) = nullptr);

}  // namespace xvexo::library
