// After a Mercado Pago authorisation the page picks the account that was just
// connected from the refreshed list.

export type ConnectedAccount = {
  userId: number;
  connectedAt: string;
  [key: string]: unknown;
};

/** The account whose userId is params.user_id, else the most recently connected one. */
export function chooseConnectedAccount(
  accounts: ConnectedAccount[],
  params: Record<string, string>,
): ConnectedAccount | undefined {
  if (accounts.length === 0) return undefined;
  const wanted = params.user_id === undefined || params.user_id === '' ? NaN : Number(params.user_id);
  if (Number.isFinite(wanted)) {
    const exact = accounts.find((account) => account.userId === wanted);
    if (exact) return exact;
  }
  let latest = accounts[0];
  for (const account of accounts) {
    if (Date.parse(account.connectedAt) > Date.parse(latest.connectedAt)) latest = account;
  }
  return latest;
}
