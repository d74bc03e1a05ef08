// When the progress step asks again, and how a kept draft's age reads.

const SECOND = 1000;
const MINUTE = 60 * SECOND;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

/** 3 s at first, 5 s after 30 s, 10 s once the batch has not moved for 5 minutes. */
export function nextPollDelay(now: number, openedAt: number, batchChangedAt: number): number {
  if (now - batchChangedAt > 5 * MINUTE) return 10 * SECOND;
  if (now - openedAt > 30 * SECOND) return 5 * SECOND;
  return 3 * SECOND;
}

export const POLL_RETRY_MS = 5 * SECOND;
export const DRAFT_MAX_AGE_MS = 2 * DAY;

export function isDraftExpired(draftCreatedAt: number | null | undefined, now: number): boolean {
  return draftCreatedAt !== null && draftCreatedAt !== undefined && now - draftCreatedAt > DRAFT_MAX_AGE_MS;
}

export function draftAgeText(ageMs: number): string {
  if (ageMs < HOUR) return `hace ${Math.max(0, Math.floor(ageMs / MINUTE))} min`;
  if (ageMs < DAY) {
    const hours = Math.floor(ageMs / HOUR);
    return `hace ${hours} ${hours === 1 ? 'hora' : 'horas'}`;
  }
  const days = Math.floor(ageMs / DAY);
  return `hace ${days} ${days === 1 ? 'día' : 'días'}`;
}
