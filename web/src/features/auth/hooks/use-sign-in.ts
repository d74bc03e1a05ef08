import { useLayoutEffect, useMemo, useState } from 'react';
import { useNavigate } from 'react-router';
import { openSettingsStore } from '@/platform/settings-store';
import { BffClient } from '@/services/bff-client';
import { useAuthStore } from '@/services/session/auth-store';
import {
  chooseBusiness,
  runStartCheck,
  sendVerificationCode,
  signIn,
  type BusinessEntry,
  type NextView,
  type PendingCode,
  type SignInAnswer,
  type SignInDeps,
} from '../logic/sign-in-flows';
import type { SignInValues } from '../logic/sign-in-schema';

export type LoginView = { view: 'form' } | { view: 'business'; answer: SignInAnswer } | { view: 'code'; pending: PendingCode };

/** The sign-in screen's state: which view shows, and the steps its buttons run. */
export function useSignIn() {
  const navigate = useNavigate();
  const [view, setView] = useState<LoginView>({ view: 'form' });
  // Taken once, at the first render, before any start check clears the user.
  const [hadUser] = useState(() => useAuthStore.getState().user !== null);
  const deps: SignInDeps = useMemo(
    () => ({ bff: BffClient, openSettings: openSettingsStore, auth: useAuthStore.getState(), navigate }),
    [navigate],
  );

  // A layout effect, so the check's calls leave before the backdrop's first
  // paint (a child's effect, which would otherwise run first and hold them
  // back for as long as the glows take to draw).
  useLayoutEffect(() => {
    // Development mode runs this twice; only the last run may act.
    let current = true;
    // A store that cannot be read leaves the form usable; signing in reports the fault.
    runStartCheck(deps, hadUser, () => current).catch(() => {
      if (current) useAuthStore.getState().cleanErrors();
    });
    return () => {
      current = false;
    };
    // The check runs once per mount, with the user as it was then.
  }, []);

  const follow = (next: NextView) => {
    if (next.view === 'business') setView({ view: 'business', answer: next.answer });
    if (next.view === 'code') setView({ view: 'code', pending: next.pending });
  };

  return {
    view,
    submit: async (values: SignInValues) => follow(await signIn(deps, values)),
    sendCode: async (code: string) => {
      if (view.view === 'code') follow(await sendVerificationCode(deps, code, view.pending));
    },
    choose: async (entry: BusinessEntry) => {
      if (view.view === 'business') follow(await chooseBusiness(deps, view.answer.tempToken ?? '', entry.businessId));
    },
    leaveBusinessChoice: () => {
      setView({ view: 'form' });
      useAuthStore.getState().cleanErrors();
    },
  };
}
