import { zodResolver } from '@hookform/resolvers/zod';
import { useState } from 'react';
import { useForm } from 'react-hook-form';
import { errorCodeOf, failureSentence } from '@/lib/errors/error-text';
import { useUser } from '@/services/session/auth-store';
import { refreshSignedInUser } from '@/services/session/fetch-user';
import { updateProfile } from '@/services/settings/profile-writes';
import { useImageUpload } from '@/services/catalog/image-upload';
import { LoadingButton } from '@/ui/button';
import { ImageField, type ImageValue } from '@/ui/form-pieces/ImageField';
import { Modal } from '@/ui/dialogs';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { needsCurrentPassword, profileBody, profileSchema, type ProfileValues } from '../logic/profile';

export function ProfilePanel() {
  const user = useUser();
  const loaded = { type: user?.type ?? 'employee', name: user?.name, lastName: user?.lastName, email: user?.email };
  const form = useForm<ProfileValues>({
    resolver: zodResolver(profileSchema),
    mode: 'onChange',
    values: { name: user?.name ?? '', lastName: user?.lastName ?? '', email: user?.email ?? '', newPassword: '', repeatPassword: '' },
    resetOptions: { keepDirtyValues: true },
  });
  const [asking, setAsking] = useState(false);
  const [oldPassword, setOldPassword] = useState('');
  const [sending, setSending] = useState(false);
  const [avatar, setAvatar] = useState<ImageValue>(user?.avatar ?? null);
  const { uploadMainImage } = useImageUpload();
  const { errors } = form.formState;
  const newPassword = form.watch('newPassword');
  const repeatPassword = form.watch('repeatPassword');
  const blocked = Object.keys(errors).length > 0 || (newPassword !== '' && repeatPassword === '');

  async function send(values: ProfileValues, current?: string) {
    if (!user || sending) return;
    setSending(true);
    try {
      const uploaded = avatar instanceof File ? await uploadMainImage(avatar, { type: 'user' }) : undefined;
      await updateProfile(user.id, profileBody(values, loaded, { oldPassword: current, avatar: uploaded }));
      setAsking(false);
      setOldPassword('');
      form.reset({ ...values, newPassword: '', repeatPassword: '' });
      await refreshSignedInUser().catch((error) => console.error('Failed to refresh /me', error));
      toast({ title: 'Perfil editado', description: 'El perfil fue editado correctamente.', variant: 'success' });
    } catch (error) {
      // The failure's code only: the request it carries holds the passwords and the token.
      console.error('Profile update failed:', errorCodeOf(error));
      toast({ title: 'Error', description: failureSentence('Ocurrió un error al editar el perfil.', error), variant: 'destructive' });
    } finally {
      setSending(false);
    }
  }

  const submit = form.handleSubmit((values) => (needsCurrentPassword(values, loaded) ? setAsking(true) : send(values)));
  const field = (name: keyof ProfileValues, label: string, type = 'text') => (
    <Input id={`profile-${name}`} label={label} type={type} squared {...form.register(name)} errors={errors[name]?.message ? [errors[name]!.message!] : []} />
  );

  return (
    <form onSubmit={submit} className="grid gap-3" data-testid="profile-form">
      <h3 className="font-medium">Datos de Perfil</h3>
      <ImageField label="Foto de perfil" value={avatar} onChange={setAvatar} />
      <div className="grid gap-3 md:grid-cols-3">
        {field('name', 'Nombre')}
        {field('lastName', 'Apellido')}
        {field('email', 'Correo electrónico')}
        {field('newPassword', 'Nueva contraseña', 'password')}
        {field('repeatPassword', 'Repite contraseña', 'password')}
      </div>
      <div>
        <LoadingButton type="submit" loading={sending && !asking} disabled={blocked}>
          Editar perfil
        </LoadingButton>
      </div>
      <Modal open={asking} onOpenChange={(open) => !sending && setAsking(open)} title="Cambiar Contraseña" subtitle="Coloca tu contraseña actual">
        <div className="grid w-80 gap-3">
          <Input id="profile-current-password" type="password" squared placeholder="Contraseña actual..." value={oldPassword} onChange={(event) => setOldPassword(event.target.value)} />
          <LoadingButton loading={sending} disabled={!oldPassword.trim()} onClick={() => void send(form.getValues(), oldPassword)}>
            Continuar
          </LoadingButton>
        </div>
      </Modal>
    </form>
  );
}
