// The writer's sheet-password hash routine, used by the template tests.
declare module 'exceljs/lib/utils/encryptor' {
  const Encryptor: {
    convertPasswordToHash(password: string, hashAlgorithm: string, saltValue: unknown, spinCount: number): string;
  };
  export default Encryptor;
}
