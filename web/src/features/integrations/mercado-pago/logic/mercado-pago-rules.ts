// Rules of the Mercado Pago set-up: terminal ids, account labels and the
// address a new branch needs.

/** "INGENICO_MOVE2500__ABC123": a model (single underscores allowed), "__", a serial without underscores. */
export function isTerminalId(text: string): boolean {
  const at = text.lastIndexOf('__');
  if (at <= 0) return false;
  const model = text.slice(0, at);
  const serial = text.slice(at + 2);
  return model.length > 0 && !model.endsWith('_') && serial.length > 0 && !serial.includes('_');
}

export type AccountLike = { userId: number; alias?: string | null; businessName?: string | null };

/** A field of an account as text; anything else the back office sends reads as nothing. */
export const accountText = (value: unknown): string => (typeof value === 'string' ? value.trim() : '');

/** The account's Mercado Pago user id as text, empty when the entry carries none. */
export function accountIdText(account: AccountLike): string {
  const id: unknown = account.userId;
  return (typeof id === 'number' && Number.isFinite(id)) || typeof id === 'string' ? String(id).trim() : '';
}

/** The alias, else the business name, else the user id; "Cuenta desconocida" when the entry names none. */
export function accountLabel(account: AccountLike): string {
  const id = accountIdText(account);
  return accountText(account.alias) || accountText(account.businessName) || (id ? `MP user ${id}` : 'Cuenta desconocida');
}

/** "Provincia de Buenos Aires" → "Buenos Aires", "Córdoba Province" → "Córdoba". */
export function cleanProvince(state: string): string {
  return state.replace(/^\s*provincia de\s*/i, '').replace(/\s*province\s*$/i, '').trim();
}

export type BranchDraft = {
  name: string;
  street?: string;
  streetNumber?: string;
  city?: string;
  state?: string;
  latitude?: number;
  longitude?: number;
  mpUserId?: unknown;
};

const present = (text: string | undefined) => Boolean(text?.trim());
const within = (value: number | undefined, limit: number) => typeof value === 'number' && Number.isFinite(value) && Math.abs(value) <= limit;

/** "Crear local" is enabled only for a complete address with real coordinates and an account. */
export function canCreateBranch(draft: BranchDraft): boolean {
  return (
    present(draft.name) &&
    present(draft.street) &&
    present(draft.streetNumber) &&
    present(draft.city) &&
    present(draft.state) &&
    within(draft.latitude, 90) &&
    within(draft.longitude, 180) &&
    typeof draft.mpUserId === 'number' &&
    Number.isFinite(draft.mpUserId)
  );
}
