#include "com_plumbing.h"

#include <string_view>

#include "records/text_helpers.h"

namespace xvexo::library {

namespace {

// The identifier of Name in Table, or -1.
int32_t IdOfName(std::span<const TDispName> Table, const char* Name) {
    if (!Name) return -1;
    for (const TDispName& Entry : Table) {
        if (EqualsIgnoringCase(Name, Entry.Name)) return Entry.Id;
    }
    return -1;
}

}  // namespace

XVHRESULT BeginQuery(const XVGUID* Iid, void** Out) {
    if (!Out) return XV_E_POINTER;
    *Out = nullptr;
    return Iid ? XV_S_OK : XV_E_POINTER;
}

XVHRESULT NoTypeInfoCount(XVDispatch*, uint32_t* Count) {
    if (!Count) return XV_E_POINTER;
    *Count = 0;
    return XV_S_OK;
}

XVHRESULT NoTypeInfo(XVDispatch*, uint32_t, uint32_t, void** Info) {
    if (Info) *Info = nullptr;
    return XV_E_NOTIMPL;
}

XVHRESULT IdsOfNames(std::span<const TDispName> Members, const char** Names, uint32_t Count,
                     int32_t* Ids, std::span<const TDispName> (*ArgumentsOf)(int32_t)) {
    if (!Names || !Ids) return XV_E_POINTER;
    XVHRESULT Result = XV_S_OK;
    for (uint32_t i = 0; i < Count; ++i) {
        if (i == 0) {
            Ids[i] = IdOfName(Members, Names[i]);
        } else {
            Ids[i] = Ids[0] != -1 && ArgumentsOf ? IdOfName(ArgumentsOf(Ids[0]), Names[i]) : -1;
        }
        if (Ids[i] == -1) Result = XV_DISP_E_UNKNOWNNAME;
    }
    return Result;
}

}  // namespace xvexo::library
