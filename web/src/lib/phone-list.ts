// A client's telephones: at most one is the default ("Principal").

export type PhoneEntry = { phone: string; default: boolean };

export type AddPhoneResult = { phones: PhoneEntry[] } | { error: string };

/** A new telephone is the default only when asked for and none is yet. */
export function addPhone(phones: readonly PhoneEntry[], text: string, markDefault: boolean): AddPhoneResult {
  const phone = text.trim();
  if (!phone) return { error: 'Debe ingresar un teléfono' };
  const hasDefault = phones.some((entry) => entry.default);
  if (markDefault && hasDefault) return { error: 'Ya hay un teléfono principal' };
  return { phones: [...phones, { phone, default: markDefault && !hasDefault }] };
}

export function removePhone(phones: readonly PhoneEntry[], index: number): PhoneEntry[] {
  return phones.filter((_, position) => position !== index);
}
