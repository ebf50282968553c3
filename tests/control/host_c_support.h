/* What the hosts in plain C share: a check that counts failures, the IUnknown and IDispatch
 * methods of an event sink that only Invoke tells apart, and the variants they pass. A sink is a
 * struct whose first member is a TSinkHead; its vtable names these methods and its own Invoke. */
#pragma once

#include <stdio.h>
#include <string.h>

#include "xvexoview.h"

static int Failures = 0;

#define CHECK(Condition)                                                                  \
    do {                                                                                  \
        if (!(Condition)) {                                                               \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #Condition); \
            ++Failures;                                                                   \
        }                                                                                 \
    } while (0)

/* The start of every sink: the interface pointer the control calls through, and the references
 * the control holds (the host's own are counted too). */
typedef struct TSinkHead {
    const XVDispatchVtbl* lpVtbl;
    int Refs;
} TSinkHead;

static inline XVHRESULT SinkQueryInterface(XVDispatch* This, const XVGUID* Iid, void** Out) {
    if (memcmp(Iid, &IID_IUnknown, sizeof *Iid) == 0 ||
        memcmp(Iid, &IID_IDispatch, sizeof *Iid) == 0 ||
        memcmp(Iid, &DIID_IXVexoViewEvents, sizeof *Iid) == 0) {
        ++((TSinkHead*)This)->Refs;
        *Out = This;
        return XV_S_OK;
    }
    *Out = NULL;
    return XV_E_NOINTERFACE;
}
static inline uint32_t SinkAddRef(XVDispatch* This) {
    return (uint32_t)++((TSinkHead*)This)->Refs;
}
static inline uint32_t SinkRelease(XVDispatch* This) {
    return (uint32_t)--((TSinkHead*)This)->Refs;
}
static inline XVHRESULT SinkGetTypeInfoCount(XVDispatch* This, uint32_t* Count) {
    (void)This;
    *Count = 0;
    return XV_S_OK;
}
static inline XVHRESULT SinkGetTypeInfo(XVDispatch* This, uint32_t I, uint32_t L, void** Info) {
    (void)This, (void)I, (void)L;
    *Info = NULL;
    return XV_E_NOTIMPL;
}
static inline XVHRESULT SinkGetIDsOfNames(XVDispatch* This, const XVGUID* Iid, const char** Names,
                                          uint32_t Count, uint32_t L, int32_t* Ids) {
    (void)This, (void)Iid, (void)Names, (void)Count, (void)L, (void)Ids;
    return XV_E_NOTIMPL;
}

static inline XVVariant Bool(int B) {
    XVVariant V;
    memset(&V, 0, sizeof V);
    V.vt = XV_VT_BOOL;
    V.u.boolVal = B ? XV_VARIANT_TRUE : XV_VARIANT_FALSE;
    return V;
}
/* A string the host owns (the control copies what it keeps). */
static inline XVVariant Text(const char* T) {
    XVVariant V;
    memset(&V, 0, sizeof V);
    V.vt = XV_VT_BSTR;
    V.u.bstrVal = (char*)T;
    return V;
}
