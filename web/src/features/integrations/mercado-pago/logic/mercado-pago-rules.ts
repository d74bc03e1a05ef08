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

export function accountLabel(account: AccountLike): string {
  return account.alias?.trim() || account.businessName?.trim() || `MP user ${account.userId}`;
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
