"""Tender texts ("Ausschreibungstexte"): one RTF file per definition and language.

Each text names the part, its material, standards, coating, pressure rating, connections
and dimensions, then holds the paragraphs the tender-text output fills in: one that
begins "DN ", one that begins "Stück" (German) or "Pc .." (English), and an example
paragraph ("z. B." / "e.g.") followed by an empty paragraph.
"""

MAKER = "KEM NURO"

CONNECTION = {
    "M": ("TYTON®-Steckmuffe nach DIN 28603", "TYTON® push-in socket to DIN 28603"),
    "S": ("Spitzende mit Fase nach EN 545", "chamfered spigot end to EN 545"),
    "F": ("Flansch nach EN 1092-2, Bohrbild PN 16", "flange to EN 1092-2, drilled PN 16"),
    "G": ("Gussrohr-Spitzende nach EN 545", "ductile iron pipe spigot to EN 545"),
    "P": ("PVC-U-Rohrende nach EN ISO 1452-2", "PVC-U pipe end to EN ISO 1452-2"),
    "H": ("PE-HD-Rohrende PE 100 SDR 11 nach EN 12201-2", "PE-HD pipe end PE 100 SDR 11 to EN 12201-2"),
    "STOPPEHD": ("NURO®stop-Klemmring für PE-HD-Rohre SDR 11 mit Edelstahlstützhülse",
                 "NURO®stop clamping ring for PE-HD pipes SDR 11 with stainless steel support sleeve"),
    "STOPPVC": ("NURO®stop-Klemmring für PVC-U-Rohre", "NURO®stop clamping ring for PVC-U pipes"),
    "STOPGUSS": ("NURO®stop-Klemmring für duktile Gussrohre", "NURO®stop clamping ring for ductile iron pipes"),
    "B": ("Einsteckende für Guss- und Stahlrohre (beide Systeme)", "insertion end for ductile iron and steel pipes (both systems)"),
    "C": ("werkseitig geschlossenes Ende", "factory-closed end"),
}

# What each definition is, in one sentence per language.
DESCRIPTION = {
    "geroms": ("Weichdichtender Absperrschieber mit Muffe und Spitzende, Keil voll mit EPDM umvulkanisiert, "
               "Spindel aus nichtrostendem Stahl 1.4021, wartungsfreie Spindelabdichtung mit O-Ringen.",
               "Resilient seated gate valve with socket and spigot end, wedge fully vulcanised with EPDM, "
               "stem of stainless steel 1.4021, maintenance-free O-ring stem seal."),
    "geromm": ("Weichdichtender Absperrschieber mit zwei Muffen, Keil voll mit EPDM umvulkanisiert, "
               "Spindel aus nichtrostendem Stahl 1.4021.",
               "Resilient seated gate valve with two sockets, wedge fully vulcanised with EPDM, "
               "stem of stainless steel 1.4021."),
    "geroff": ("Weichdichtender Flanschschieber, kurze Baulänge nach EN 558 Grundreihe 14, "
               "Keil voll mit EPDM umvulkanisiert.",
               "Resilient seated flanged gate valve, short face-to-face length to EN 558 basic series 14, "
               "wedge fully vulcanised with EPDM."),
    "geross": ("Weichdichtender Absperrschieber mit zwei Spitzenden zum Einschieben in Muffen.",
               "Resilient seated gate valve with two spigot ends for insertion into sockets."),
    "hydschieber": ("Hydrantenschieber mit Flanschen, Vierkant-Spindelkopf für Einbaugarnitur und Straßenkappe.",
                    "Hydrant gate valve with flanges, square stem cap for extension spindle and street box."),
    "mma": ("Doppelmuffenstück mit Flanschabgang (MMA) für Abzweige mit Armaturen oder Hydranten.",
            "Double socket tee with flanged branch (MMA) for branches with valves or hydrants."),
    "mmb": ("Doppelmuffenstück mit Muffenabgang (MMB).", "Double socket tee with socket branch (MMB)."),
    "tfff": ("T-Stück mit drei Flanschen.", "All flanged tee with three flanges."),
    "mkreuz": ("Kreuzstück mit vier Muffen.", "Cross with four sockets."),
    "fkreuz": ("Kreuzstück mit vier Flanschen.", "Cross with four flanges."),
    "mmk": ("Doppelmuffenbogen (MMK) mit dem gewählten Umlenkwinkel.",
            "Double socket bend (MMK) with the chosen deflection angle."),
    "mmq": ("Doppelmuffenbogen 90° (MMQ).", "Double socket bend 90° (MMQ)."),
    "nstk": ("Fußkrümmer mit Muffe und Flansch (N-Stück), Flansch nach oben, mit Auflagefuß.",
             "Duckfoot bend with socket and flange (N-piece), flange upwards, with bearing foot."),
    "mmr": ("Doppelmuffen-Übergangsstück (MMR) zur Reduzierung der Nennweite.",
            "Double socket reducer (MMR)."),
    "ffr": ("Flansch-Übergangsstück (FFR) zur Reduzierung der Nennweite.", "Flanged reducer (FFR)."),
    "eustk": ("Flansch-Spitzende-Stück (EU) als Übergang von Flansch auf Muffe.",
              "Flanged spigot (EU) as transition from flange to socket."),
    "fstk": ("Flansch-Muffen-Stück (F) als Übergang von Flansch auf Spitzende.",
             "Flanged socket (F) as transition from flange to spigot."),
    "ustk": ("Überschieber mit zwei Muffen (U) für Reparatur und Einbindung.",
             "Double socket collar (U) for repair and tie-in."),
    "ffstk": ("Flanschenrohr (FF) mit der gewählten Baulänge.", "Double flanged pipe (FF) in the chosen length."),
    "rohrstk": ("Rohrstück mit Muffe und Spitzende in der gewählten Baulänge.",
                "Pipe piece with socket and spigot in the chosen length."),
    "bstk": ("Flanschstück mit Einsteckende für beide Rohrsysteme (B).",
             "Flanged piece with insertion end for both pipe systems (B)."),
    "smstk": ("Übergangsstück (SM) von der PE-HD-Zugsicherung auf Gussmuffe, Muffe für den "
              "NURO®stop-Klemmring, Spitzende in Guss-Nennweite.",
              "Adapter (SM) from the PE-HD pull lock to a ductile iron socket: socket for the "
              "NURO®stop clamping ring, spigot in the ductile iron DN."),
    "anbohr": ("Anbohrschelle für Guss- und Stahlrohre mit Gewindeabgang, Schellenband aus nichtrostendem Stahl.",
               "Tapping saddle for ductile iron and steel pipes with threaded outlet, strap of stainless steel."),
    "ufh": ("Unterflurhydrant nach EN 14339 und DIN 3221 mit Doppelabsperrung und selbsttätiger Entleerung.",
            "Underground hydrant to EN 14339 and DIN 3221 with double shut-off and automatic drainage."),
    "ofh": ("Überflurhydrant nach EN 14384 und DIN 3222 mit Fallmantel, Sollbruchstelle und zwei B-Abgängen.",
            "Pillar hydrant to EN 14384 and DIN 3222 with drop casing, breaking point and two B outlets."),
    "luftv": ("Be- und Entlüftungsventil mit Flanschanschluss, Schwimmer aus Kunststoff.",
              "Air release and vacuum valve with flanged connection, plastic float."),
    "stoppehd": ("Längskraftschlüssige Zugsicherung für PE-HD-Rohre in Gussmuffen.",
                 "Restrained pull lock for PE-HD pipes in ductile iron sockets."),
    "stoppvc": ("Längskraftschlüssige Zugsicherung für PVC-U-Rohre in Gussmuffen.",
                "Restrained pull lock for PVC-U pipes in ductile iron sockets."),
    "stopguss": ("Längskraftschlüssige Zugsicherung für duktile Gussrohre in TYTON®-Muffen.",
                 "Restrained pull lock for ductile iron pipes in TYTON® sockets."),
    "reguss": ("Duktiles Gussrohr nach EN 545, Zementmörtelauskleidung, Zink-Überzug mit Deckbeschichtung.",
               "Ductile iron pipe to EN 545, cement mortar lining, zinc coating with finishing layer."),
    "repvc": ("PVC-U-Druckrohr nach EN ISO 1452-2 für Trinkwasser.", "PVC-U pressure pipe to EN ISO 1452-2 for drinking water."),
    "repehd": ("PE-HD-Druckrohr PE 100 SDR 11 nach EN 12201-2; wird stets mit NURO®stop-Zugsicherung eingebunden.",
               "PE-HD pressure pipe PE 100 SDR 11 to EN 12201-2; always joined with a NURO®stop pull lock."),
    "blindfl": ("Blindflansch mit Hebeöse.", "Blank flange with lifting eye."),
    "mstopfen": ("Muffenstopfen zum Verschließen von TYTON®-Muffen.", "Socket plug for closing TYTON® sockets."),
    "tavkappe": ("Endkappe für Spitzenden, für die spätere Weiterführung der Leitung (TAV).",
                 "End cap for spigot ends, for the later continuation of the line (TAV)."),
    "peiuebg": ("Übergang Guss-Spitzende auf PE-HD-Schweißende (PEi), werkseitig längskraftschlüssig verbunden.",
                "Transition from ductile iron spigot to PE-HD welding end (PEi), restrained at the factory."),
    "tyton": ("TYTON®-Dichtring aus EPDM nach EN 681-1 für Steckmuffen nach DIN 28603.",
              "TYTON® gasket of EPDM to EN 681-1 for push-in sockets to DIN 28603."),
    "gks": ("GKS-Dichtring aus EPDM nach EN 681-1 für Kunststoffrohre in Gussmuffen; für PE-HD mit "
            "Edelstahlstützhülse.",
            "GKS gasket of EPDM to EN 681-1 for plastic pipes in ductile iron sockets; for PE-HD with "
            "stainless steel support sleeve."),
}

MATERIAL = {
    "valve": ("Gehäuse und Oberteil aus duktilem Gusseisen EN-GJS-500-7 nach EN 1563; Absperrarmatur nach "
              "EN 1074-1 und -2 und DVGW-Arbeitsblatt W 332.",
              "Body and bonnet of ductile iron EN-GJS-500-7 to EN 1563; valve to EN 1074-1 and -2 and "
              "DVGW worksheet W 332."),
    "hydrant": ("Gehäuse aus duktilem Gusseisen EN-GJS-400-15 nach EN 1563, Innenteile aus nichtrostendem Stahl.",
                "Body of ductile iron EN-GJS-400-15 to EN 1563, internals of stainless steel."),
    "lock": ("Klemmring aus duktilem Gusseisen EN-GJS-500-7, Zähne aus gehärtetem nichtrostendem Stahl.",
             "Clamping ring of ductile iron EN-GJS-500-7, teeth of hardened stainless steel."),
    "pipe": ("Rohr nach der genannten Norm, Lieferung in Baulängen nach Wahl des Auftraggebers.",
             "Pipe to the standard named, supplied in lengths of the client's choice."),
    "gasket": ("Elastomer EPDM, Trinkwasserzulassung nach KTW-BWGL und DVGW W 270.",
               "Elastomer EPDM, drinking water approval to KTW-BWGL and DVGW W 270."),
    None: ("Formstück aus duktilem Gusseisen EN-GJS-500-7 nach EN 545 und EN 1563, Maße nach EN 545.",
           "Fitting of ductile iron EN-GJS-500-7 to EN 545 and EN 1563, dimensions to EN 545."),
}

COATING = ("Innen und außen Epoxid-Pulverbeschichtung nach EN 14901 und GSK-Richtlinien (RAL-GZ 662), "
           "Schichtdicke mindestens 250 µm, porenfrei; Trinkwassereignung nach DVGW W 270.",
           "Epoxy powder coating inside and outside to EN 14901 and the GSK guidelines (RAL-GZ 662), "
           "at least 250 µm thick, free of pores; suitable for drinking water to DVGW W 270.")

PRESSURE = ("Nenndruck PN 16, Prüfdruck nach EN 545 bzw. EN 1074.",
            "Nominal pressure PN 16, test pressure to EN 545 or EN 1074.")


def escape(text):
    """RTF text of a code page 1252 string: control characters escaped, bytes >= 0x80 as \\'hh."""
    out = []
    for b in text.encode("cp1252"):
        c = chr(b)
        if c in "\\{}":
            out.append("\\" + c)
        elif b >= 0x80:
            out.append("\\'%02x" % b)
        else:
            out.append(c)
    return "".join(out)


def paragraphs(defn, lang, dn_list, dims):
    """Plain paragraphs of one tender text; defn is a definition or a gasket."""
    de = lang == 0
    i = 0 if de else 1
    name = defn["de"] if de else defn["en"]
    family = defn.get("tender")
    if "kinds" not in defn:
        family = "gasket"
    out = [name, DESCRIPTION[defn["id"]][i], MATERIAL[family][i]]
    if family not in ("gasket", "pipe"):
        out.append(COATING[i])
    out.append(PRESSURE[i] if family != "gasket" else
               ("Für Betriebsdrücke bis PN 16." if de else "For operating pressures up to PN 16."))
    if "kinds" in defn:
        seen = []
        for k in defn["kinds"]:
            if k not in seen:
                seen.append(k)
        conn = "; ".join(CONNECTION[k][i] for k in seen)
        out.append(("Anschlüsse: " if de else "Connections: ") + conn + ".")
    if dims:
        out.append(("Maße: " if de else "Dimensions: ") + dims + ".")
    out.append(("Hersteller: " if de else "Manufacturer: ") + MAKER + ".")
    out.append("DN " + dn_list)
    out.append(("z. B. " if de else "e.g. ") + name + (" oder gleichwertig" if de else " or equivalent"))
    out.append("")
    out.append("Stück ........   €/Stück .........   €/Pos. ........." if de else
               "Pc ........   €/Pc .........   €/Item .........")
    return out


def rtf_document(paras, lang):
    """A plain RTF document: Arial 10 pt, the first paragraph bold; language German or
    British English for the word processor's spelling."""
    head = ("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang" + ("1031" if lang == 0 else "2057") +
            "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
            "\\viewkind4\\uc1\\pard\\f0\\fs20\\b ")
    body = [head + escape(paras[0]) + "\\b0\\par\r\n"]
    for p in paras[1:]:
        body.append(escape(p) + "\\par\r\n")
    body.append("}\r\n")
    return "".join(body).encode("ascii")
