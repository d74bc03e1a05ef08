// "Datos de Perfil": what the form checks and what the update sends. Only
// what changed travels, and a new password or a new e-mail needs the current
// password first.

import { z } from 'zod';

export const profileSchema = z
  .object({
    name: z.string(),
    lastName: z.string(),
    email: z.string().refine((text) => text.trim() === '' || z.email().safeParse(text.trim()).success, 'El email no es válido'),
    newPassword: z.string().refine((text) => text === '' || text.length >= 8, 'La contraseña debe tener al menos 8 caracteres'),
    repeatPassword: z.string(),
  })
  .refine((values) => values.newPassword === '' || values.repeatPassword === values.newPassword, {
    message: 'Las contraseñas no coinciden',
    path: ['repeatPassword'],
  });

export type ProfileValues = z.infer<typeof profileSchema>;

export type LoadedProfile = { type: string; name?: string | null; lastName?: string | null; email?: string | null };

export type ProfileBody = {
  type: string;
  name?: string;
  lastName?: string;
  email?: string;
  newPassword?: string;
  oldPassword?: string;
  avatar?: string;
};

const changed = (typed: string, loaded: string | null | undefined) => typed.trim() !== (loaded ?? '').trim();

/** The current password is asked for a new password or a changed e-mail. */
export function needsCurrentPassword(values: ProfileValues, loaded: LoadedProfile): boolean {
  return values.newPassword.trim() !== '' || changed(values.email, loaded.email);
}

export function profileBody(values: ProfileValues, loaded: LoadedProfile, extra: { oldPassword?: string; avatar?: string } = {}): ProfileBody {
  const body: ProfileBody = { type: loaded.type };
  if (changed(values.name, loaded.name)) body.name = values.name.trim();
  if (changed(values.lastName, loaded.lastName)) body.lastName = values.lastName.trim();
  if (changed(values.email, loaded.email)) body.email = values.email.trim();
  if (values.newPassword.trim()) body.newPassword = values.newPassword.trim();
  if (extra.oldPassword?.trim()) body.oldPassword = extra.oldPassword.trim();
  if (extra.avatar) body.avatar = extra.avatar;
  return body;
}
