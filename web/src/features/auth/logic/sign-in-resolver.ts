// The sign-in form's checks run through zod, whose code (about 140 kB) the
// screen does not need to show itself: it is fetched with the form's first
// check (a field left or a submit) or a moment after the form has appeared,
// so that the sign-in screen's first frame does not wait for it.

import type { Resolver } from 'react-hook-form';
import type { SignInValues } from './sign-in-schema';

let loading: Promise<Resolver<SignInValues>> | undefined;

export function loadSignInResolver(): Promise<Resolver<SignInValues>> {
  loading ??= Promise.all([import('@hookform/resolvers/zod'), import('./sign-in-schema')]).then(
    ([{ zodResolver }, { signInSchema }]) => zodResolver(signInSchema),
    (error: unknown) => {
      // A failed fetch must not stick: the next check tries again.
      loading = undefined;
      throw error;
    },
  );
  return loading;
}

export const signInResolver: Resolver<SignInValues> = async (values, context, options) =>
  (await loadSignInResolver())(values, context, options);
